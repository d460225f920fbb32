/*
 * Builds tweens from option structs: three methods list their steps and hand them to one sequence,
 * and the curve move wraps a 0 to 1 tween. In the sequences every step begins at the value where
 * the one before it ended, so the motion has no jumps, and a finished sequence is back at its
 * starting value.
 */
#include "tween/ZTweenFactory.h"

#include "tween/ZBezierCurve.h"

namespace Zorvel::Tween {

ZTweenFactory::Vec2Sequence ZTweenFactory::Pulse(std::optional<PulseOptions> options) {
    const PulseOptions o = options.value_or(PulseOptions{});
    // With the defaults the scale goes from 1 to 1.05 and back. A Count of 2 gives four steps, and
    // a Count of 0 gives none.
    const Vec2 peak{o.InitScale.x + o.ScaleDelta, o.InitScale.y + o.ScaleDelta};
    const Timing up(o.TimeMultiplier * 0.09f, 0.f, o.Easing, 0);
    const Timing down(o.TimeMultiplier * 0.05f, 0.f, o.Easing, 0);
    Vec2Sequence::Steps steps;
    for (int i = 0; i < o.Count; ++i) {
        steps.emplace_back(up, o.InitScale, peak);
        steps.emplace_back(down, peak, o.InitScale);
    }
    return Vec2Sequence(std::move(steps));
}

ZTweenFactory::FloatSequence ZTweenFactory::ShakeRotate(std::optional<ShakeRotateOptions> options) {
    const ShakeRotateOptions o = options.value_or(ShakeRotateOptions{});
    const Timing timing(o.Duration, 0.f, o.Easing, 0);
    FloatSequence::Steps steps;
    for (int i = 0; i < o.Count; ++i) {
        steps.emplace_back(timing, 0.f, o.Rotation);
        // This step covers twice the angle in the same Duration, so it turns twice as fast as its
        // neighbours.
        steps.emplace_back(timing, o.Rotation, -o.Rotation);
        steps.emplace_back(timing, -o.Rotation, 0.f);
    }
    return FloatSequence(std::move(steps));
}

ZTweenFactory::Vec2Sequence ZTweenFactory::ShakeMove(Vec2 initPos, float duration,
                                                     const std::vector<Vec2>& offsets) {
    const Timing timing(duration);
    Vec2Sequence::Steps steps;
    Vec2 point = initPos;
    for (Vec2 offset : offsets) {
        steps.emplace_back(timing, point, point + offset);
        point += offset;
    }
    // From (0, 0) with offsets (1, 0) and (0, 2) the path is (1, 0), (1, 2), then (0, 0): three
    // steps of `duration` each.
    steps.emplace_back(timing, point, initPos);
    return Vec2Sequence(std::move(steps));
}

InterpolationFloat ZTweenFactory::BezierMove(std::shared_ptr<BezierMoveOptions> options) {
    InterpolationFloat tween(Timing(options->Duration, options->Delay), 0.f, 1.f, true);
    // The callback holds a share of the options, which keeps them alive for as long as the tween
    // needs them.
    tween.OnLerp.Add([options](float t) {
        // From (0, 0) to (4, 0) with ControlPoint (1, 1), the control point is (3, 1).
        Vec2 control = (options->From + options->To) * 0.5f + options->ControlPoint;
        options->CurPos.Raise(ZBezierCurve::Quadratic(options->From, control, options->To, t));
    });
    tween.OnDone.Add([options] { options->OnDone.Raise(); });
    return tween;
}

// The caller keeps no handle on these options, so its callbacks must be added before the call.
InterpolationFloat ZTweenFactory::BezierMove(BezierMoveOptions options) {
    return BezierMove(std::make_shared<BezierMoveOptions>(std::move(options)));
}

}  // namespace Zorvel::Tween
