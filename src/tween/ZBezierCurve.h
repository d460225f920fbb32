#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "engine/Timer.h"
#include "platform/math/Vec.h"
#include "tween/ReplaceWatch.h"

namespace Zorvel::Tween {

// A linear move along a quadratic bezier curve, after a start wait.
class ZBezierCurve {
public:
    using Vec2 = Platform::Vec2;

    CallbackList<Vec2> Cur;    // the position
    CallbackList<float> Time;  // the linear progress
    CallbackList<> OnStart;    // the start wait is over (also after a wait of 0, on the first update)
    CallbackList<> OnDone;

    ZBezierCurve(Vec2 from, Vec2 to, Vec2 control, float duration, float delay = 0);

    // True while waiting or moving; false in the frame it finishes and afterwards.
    bool Update(float dt);

    static Vec2 Quadratic(Vec2 p0, Vec2 p1, Vec2 p2, float t);
    static Vec2 Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

private:
    void Done();

    Vec2 _control;
    Vec2 _from;
    Vec2 _to;
    std::optional<Chrono::Timer> _timer;
    std::optional<Chrono::Timer> _delay;
    ReplaceWatch _watch;
};

}  // namespace Zorvel::Tween
