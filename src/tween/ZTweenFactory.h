#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/math/Vec.h"
#include "tween/Easing.h"
#include "tween/InterpolationFloat.h"
#include "tween/InterpolationSequence.h"
#include "tween/InterpolationVec2.h"

namespace Zorvel::Tween {

// Ready-made motions. Each comes started; the caller keeps it and advances it every frame.
class ZTweenFactory {
public:
    using Vec2 = Platform::Vec2;
    using Vec2Sequence = InterpolationSequence<InterpolationVec2, Vec2>;
    using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

    struct PulseOptions {
        Vec2 InitScale{1, 1};      // the rest scale
        float ScaleDelta = 0.05f;  // added to both components at the peak
        float TimeMultiplier = 1;  // scales both step durations
        int Count = 1;
        Tween::Easing Easing = Tween::Easing::Linear;
    };

    struct ShakeRotateOptions {
        float Duration = 0.1f;  // each step
        float Rotation = 5;     // degrees to either side
        int Count = 1;
        Tween::Easing Easing = Tween::Easing::Linear;
    };

    struct BezierMoveOptions {
        Vec2 From;
        Vec2 To;
        float Duration = 0.5f;
        float Delay = 0;
        Vec2 ControlPoint{1, 1};  // offset from the midpoint of From and To
        CallbackList<Vec2> CurPos;
        CallbackList<> OnDone;
    };

    // Scale values: up to the peak in 0.09 s, back in 0.05 s, Count times.
    static Vec2Sequence Pulse(std::optional<PulseOptions> options = std::nullopt);
    // Angles in degrees: 0 -> Rotation -> -Rotation -> 0, Count times.
    static FloatSequence ShakeRotate(std::optional<ShakeRotateOptions> options = std::nullopt);
    // Positions: from initPos by each offset in turn (each relative to the previous point), then back.
    static Vec2Sequence ShakeMove(Vec2 initPos, float duration, const std::vector<Vec2>& offsets);
    // Positions through options->CurPos along a quadratic curve. The curve is recomputed from the options
    // every frame, so a caller that keeps the options may move the end points while it runs.
    static InterpolationFloat BezierMove(std::shared_ptr<BezierMoveOptions> options);
    static InterpolationFloat BezierMove(BezierMoveOptions options);
};

}  // namespace Zorvel::Tween
