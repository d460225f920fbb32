/*
 * Animates a pointing finger with a glide along a curve, a scale pulse and a circular path, each
 * held in an optional that UpdateFinger advances while it is set. Starting one replaces the
 * previous one of its kind, and Circular clears the others as well. End callbacks chain the
 * motions: Sweep starts its second leg from one and RiseAndPulse its pulse. Most calls return the
 * finger itself so that they can be strung together.
 */
#include "ui/KivHudTutorFinger.h"

#include "engine/TransformExt.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

namespace {

// The pulse swells the finger by a twentieth of its rest scale.
constexpr float PulsePeak = 1.05f;

}  // namespace

void KivHudTutorFinger::OnCreated() {
    if (!srFinger)
        Platform::Log::ErrorOnce("tutor finger " + Object().Path() + " has no finger sprite (srFinger)");
}

// Position, alpha and scale stay as the last step left them.
KivHudTutorFinger& KivHudTutorFinger::Reset() {
    _bezier.reset();
    _pulse.reset();
    _circular.reset();
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::Show(bool flag) {
    Object().SetActive(flag);
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::ResetAndHide() {
    return Reset().Show(false);
}

KivHudTutorFinger& KivHudTutorFinger::SetAlpha(float alpha) {
    if (srFinger) srFinger->color.a = alpha;
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::SetPos(Platform::Vec2 worldPos) {
    Zorvel::TransformExt::SetPos(GetTransform(), worldPos);
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::Move(Platform::Vec2 from, Platform::Vec2 to, MoveData moveData) {
    // From (0, 0) to (4, 0), a ControlT of 0.5 and a ControlPoint of (0, 1) give the control point
    // (2, 1).
    Platform::Vec2 control = Platform::Vec2::Lerp(from, to, moveData.ControlT) + moveData.ControlPoint;
    _bezier.emplace(from, to, control, moveData.Duration, moveData.Delay);
    const bool fade = moveData.IsFadeOut;
    // Until the glide starts the finger stays as it was, so a delayed hint does not show early.
    _bezier->OnStart += [this] { Show(true).SetAlpha(1); };
    _bezier->Time += [this, fade, onProgress = moveData.OnProgress](float t) {
        if (fade) SetAlpha(1 - t);
        if (onProgress) onProgress(t);
    };
    _bezier->Cur += [this](Platform::Vec2 p) { SetPos(p); };
    _bezier->OnDone += [this, fade, onDone = moveData.OnDone] {
        // Dropped before onDone runs: the callback may start a new Move, which a later reset would
        // throw away.
        _bezier.reset();
        if (onDone) onDone();
        if (fade) Show(false);
    };
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::Move(Platform::Vec2 to, MoveData moveData) {
    return Move(GetTransform().Position().XY(), to, std::move(moveData));
}

KivHudTutorFinger& KivHudTutorFinger::Sweep(Platform::Vec2 at, float reach, float legSeconds) {
    Platform::Vec2 left = at - Platform::Vec2(reach, 0);
    Platform::Vec2 right = at + Platform::Vec2(reach, 0);
    // At (5, 1) with a reach of 2, the first leg goes to (3, 1) and the second crosses to (7, 1),
    // twice as far.
    MoveData first(legSeconds,
                   [this, left, right, legSeconds] { Move(left, right, MoveData(legSeconds, {})); });
    // With a fade, the finger would be hidden straight after the callback had started the second
    // leg.
    first.IsFadeOut = false;
    return Move(at, left, std::move(first));
}

KivHudTutorFinger& KivHudTutorFinger::RiseAndPulse(Platform::Vec2 at, float rise, float duration,
                                                   float delay) {
    MoveData data;
    data.IsFadeOut = false;
    // The duration and delay apply to the pulse only; the rise keeps the defaults of MoveData. A
    // count of -1 sets no restart callback.
    data.OnDone = [this, duration, delay] { Pulse(-1, duration, delay); };
    return Move(at - Platform::Vec2(0, rise), at, std::move(data));
}

KivHudTutorFinger& KivHudTutorFinger::Circular(Platform::Vec2 initPos, float radius, float speed) {
    // A glide left running would write the position as well and compete with the circle.
    Reset();
    Show(true);
    _circular.emplace(initPos, radius, speed);
    _circular->OnLerp += [this](Platform::Vec2 p) { SetPos(p); };
    return *this;
}

KivHudTutorFinger& KivHudTutorFinger::Pulse(int count, float duration, float delay) {
    Show(true);
    // Recorded only once, so a pulse started in mid-swing does not take the swollen scale for the
    // rest scale. A rest scale of 2 peaks at 2 * 1.05 = 2.1.
    if (!_restScale) _restScale = GetTransform().LocalScale().XY();
    _pulse.emplace(Zorvel::Tween::PingPongOptions{1, PulsePeak, duration, delay, count});
    _pulse->Current += [this](float v) { SetPulseScale(v); };
    // A burst of `count` half swings is followed by the next one after the same delay; the new pulse
    // replaces this one from inside its own end callback, which the ping-pong allows.
    if (count != -1) _pulse->OnDone += [this, count, duration, delay] { Pulse(count, duration, delay); };
    return *this;
}

void KivHudTutorFinger::SetPulseScale(float v) {
    // Needs _restScale to be set, which Pulse does before it hooks this up.
    Zorvel::TransformExt::Scale(GetTransform(), *_restScale * v);
}

void KivHudTutorFinger::UpdateFinger(float dt) {
    if (_bezier) _bezier->Update(dt);
    // Checked after the glide, so a pulse started by the glide's end callback gets its first step
    // in the same frame.
    if (_pulse) _pulse->Update(dt);
    if (_circular) _circular->Update(dt);
}

}  // namespace Kiv
