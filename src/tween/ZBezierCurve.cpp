#include "tween/ZBezierCurve.h"

namespace Zorvel::Tween {

ZBezierCurve::ZBezierCurve(Vec2 from, Vec2 to, Vec2 control, float duration, float delay)
    : _control(control), _from(from), _to(to), _timer(duration), _delay(delay) {}

bool ZBezierCurve::Update(float dt) {
    if (_delay) {
        if (_delay->UpdateTimer(dt)) return true;
        // The wait is over: move in this same frame with the same dt.
        _delay.reset();
        if (!RaiseWatched(_watch, OnStart)) return true;
    }
    if (!_timer) return false;
    if (!_timer->UpdateTimer(dt)) {
        Done();
        return false;
    }
    float length = _timer->Data().Max;
    float t = length > 0 ? _timer->GetCurrentTime() / length : 1.f;
    Vec2 position = Quadratic(_from, _control, _to, t);
    if (!RaiseWatched(_watch, Time, t)) return true;
    Cur.Raise(position);
    return true;
}

void ZBezierCurve::Done() {
    // Any of these may drop or replace this curve, so they are raised from copies.
    _timer.reset();
    CallbackList<float> time = Time;
    CallbackList<Vec2> cur = Cur;
    CallbackList<> done = OnDone;
    Vec2 to = _to;
    time.Raise(1.f);
    cur.Raise(to);
    done.Raise();
}

Platform::Vec2 ZBezierCurve::Quadratic(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    float u = 1.f - t;
    return p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t);
}

Platform::Vec2 ZBezierCurve::Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    Vec2 a = Vec2::Lerp(p0, p1, t), b = Vec2::Lerp(p1, p2, t), c = Vec2::Lerp(p2, p3, t);
    Vec2 ab = Vec2::Lerp(a, b, t), bc = Vec2::Lerp(b, c, t);
    return Vec2::Lerp(ab, bc, t);
}

}  // namespace Zorvel::Tween
