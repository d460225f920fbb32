/*
 * Gives kitchen objects their motions, which all work alike: starting one fills its optional slot
 * with a new tween and hooks callbacks that write the transform, and the per-frame update advances
 * whatever slots are filled. Moves also carry a running number, by which a callback of a replaced
 * or stopped move knows that it is stale. InitGameObject has to run before anything that relies on
 * the home position, the sounds or the particles.
 */
#include "food/KivFoodGameObjectBase.h"

#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

void KivFoodGameObjectBase::PreInitGameObject(KivFoodGameController&) {}

void KivFoodGameObjectBase::InitGameObject(KivFoodGameController& gc) {
    _initPos = CurrentPos();
    _gc = &gc;
    _sfx = gc.Sfx();
    _particlePool = gc.ParticlePool();
}

void KivFoodGameObjectBase::UpdateGameObject(float dt) {
    // A slot is tested only when its turn comes, since a callback of an earlier one may have
    // filled or emptied it: a pulse begun by a move's end already advances in the same frame.
    if (_bezier) _bezier->Update(dt);
    if (_twFloat) _twFloat->Run(dt);
    if (_twPulse) _twPulse->Update(dt);
    if (_shaker) _shaker->Update(dt);
}

Platform::Vec2 KivFoodGameObjectBase::CurrentPos() const {
    return GetTransform().Position().XY();
}

void KivFoodGameObjectBase::Move(Platform::Vec2 to, MoveData moveData) {
    // Raised before the start is read, so a listener that shifts the object changes where the
    // curve begins.
    OnMoveStart.Raise();
    const Platform::Vec2 from = CurrentPos();
    // From (0, 0) to (10, 0) with the defaults, a tenth of the way gives (1, 0) and the offset (1,
    // 2) puts the control point at (2, 2).
    const Platform::Vec2 control = from + (to - from) * moveData.ControlT + moveData.ControlPoint;
    const unsigned id = ++_moveId;
    _isMoving = true;
    _bezier.emplace(from, to, control, moveData.Duration, moveData.Delay);
    // A callback may start another move; from then on the steps of this one are ignored.
    _bezier->Time += [this, id, onProgress = moveData.OnProgress](float t) {
        if (id == _moveId && onProgress) onProgress(t);
    };
    _bezier->Cur += [this, id](Platform::Vec2 p) {
        if (id != _moveId) return;
        Zorvel::TransformExt::SetPos(GetTransform(), p);
        OnMoving.Raise();
    };
    _bezier->OnDone += [this, id, moveData] {
        if (id == _moveId) EndMove(moveData);
    };
}

void KivFoodGameObjectBase::EndMove(const MoveData& moveData) {
    // Cleared before the callbacks, so a move started in OnDone keeps its own true.
    _isMoving = false;
    const unsigned id = _moveId;
    if (moveData.ShouldPulseOnEnd) Pulse(1);
    if (moveData.OnDone) moveData.OnDone();
    // OnDone may have started the next move, whose start is no end of this one.
    if (id == _moveId) OnMoveEnd.Raise();
}

void KivFoodGameObjectBase::StopMove() {
    // The new number makes steps still being delivered stale when StopMove is called from a move
    // callback.
    ++_moveId;
    _isMoving = false;
    _bezier.reset();
}

void KivFoodGameObjectBase::Move(const Platform::Transform& t, MoveData moveData) {
    Move(t.Position().XY(), std::move(moveData));
}

void KivFoodGameObjectBase::Move(const Platform::Transform& t, Action onDone) {
    Move(t.Position().XY(), MoveData(MoveData().Duration, std::move(onDone)));
}

void KivFoodGameObjectBase::Move(Platform::Vec2 pos, Action onDone) {
    Move(pos, MoveData(MoveData().Duration, std::move(onDone)));
}

void KivFoodGameObjectBase::MoveX(float x, Action onDone) {
    Move(Platform::Vec2(x, CurrentPos().y), std::move(onDone));
}

void KivFoodGameObjectBase::MoveY(float y, Action onDone) {
    Move(Platform::Vec2(CurrentPos().x, y), std::move(onDone));
}

void KivFoodGameObjectBase::MoveBackToInitPos(Action onDone) {
    Move(_initPos, std::move(onDone));
}

void KivFoodGameObjectBase::MoveToInitPos(Platform::Vec2 offset, MoveData moveData) {
    // The jump comes first because Move takes the current position as its start.
    Zorvel::TransformExt::SetPos(GetTransform(), _initPos + offset);
    Move(_initPos, std::move(moveData));
}

void KivFoodGameObjectBase::Lerp(float from, float to, const Zorvel::Tween::Timing& timing,
                                 std::function<void(float)> cur, Action onDone, Action onStart) {
    _twFloat.emplace(timing, from, to, true);
    if (cur) _twFloat->OnLerp += [cur](float v) { cur(v); };
    if (onStart) _twFloat->OnStart += [onStart] { onStart(); };
    // The tween lets its owner drop it from its own end callback; the end value still reaches cur.
    _twFloat->OnDone += [this, onDone] {
        // Emptied before onDone, which can therefore start another Lerp without losing it.
        _twFloat.reset();
        if (onDone) onDone();
    };
}

void KivFoodGameObjectBase::Pulse(int count, Action onDone) {
    // The pulse swells about the rest scale, so an object that is not at unit scale keeps its size; a
    // pulse that replaces a running one returns to the same rest.
    if (!_twPulse || !_pulseRest) _pulseRest = GetTransform().LocalScale().XY();
    Zorvel::Tween::ZTweenFactory::PulseOptions options;
    options.Count = count;
    _twPulse.emplace(Zorvel::Tween::ZTweenFactory::Pulse(options));
    _twPulse->OnLerp += [this](Platform::Vec2 s) {
        // Rest scale 2 and a swell of 1.05 give 2.1; multiplying the current scale instead would
        // compound from frame to frame.
        Zorvel::TransformExt::Scale(GetTransform(), Platform::Vec2(_pulseRest->x * s.x, _pulseRest->y * s.y));
    };
    _twPulse->OnDone += [this, onDone] {
        _twPulse.reset();
        if (onDone) onDone();
    };
}

void KivFoodGameObjectBase::ShakeRotate(const Zorvel::Tween::ZTweenFactory::ShakeRotateOptions& options,
                                        Action onDone) {
    _shaker.emplace(Zorvel::Tween::ZTweenFactory::ShakeRotate(options));
    _shaker->OnLerp += [this](float degrees) { Zorvel::TransformExt::SetRotation(GetTransform(), degrees); };
    _shaker->OnDone += [this, onDone] {
        _shaker.reset();
        if (onDone) onDone();
    };
}

}  // namespace Kiv::Food
