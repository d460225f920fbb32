/*
 * Turns drag events into grating. Each drag movement goes through OnDragMoved to Grate, which
 * reports the block's position to the target and advances the to-and-fro animation, so the block
 * rests when the finger does. The end comes back from the target: its IsDone stops the particle
 * and disables the grater, whoever finished it.
 */
#include "food/KivFoodGameGratter.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameGratter::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameDraggable::InitGameObject(gc);
    if (!srObject) Platform::Log::ErrorOnce("grater " + Object().Path() + ": no block to grate (srObject)");
    if (!target) Platform::Log::ErrorOnce("grater " + Object().Path() + ": no target to grate onto");
    // Kept in local coordinates, so the block swings about the same spot on the grater wherever
    // that is dragged.
    if (srObject) _startObjPos = srObject->GetTransform().LocalPosition().XY();
    _pingPong.emplace(0.f, 1.f, durationObjPingPong, -1);
    _pingPong->Current += [this](float t) {
        if (!srObject) return;
        // With rest position (0, 0) and offset (0.5, 0) the block runs from x -0.5 to 0.5 and
        // passes its rest position at t = 0.5.
        Platform::Vec2 from = _startObjPos - offsetGratingObj, to = _startObjPos + offsetGratingObj;
        srObject->GetTransform().SetLocalPosition({Platform::Vec2::Lerp(from, to, t), 0});
    };
    _pingPong->OnSwitch += [this] {
        if (srObject && sprGrated) srObject->sprite = sprGrated;
    };
    OnStartDrag += [this] { OnDragStarted(); };
    OnDragging += [this] { OnDragMoved(); };
    OnEndDrag += [this] { ReleaseParticle(); };
    if (target) target->IsDone.Subscribe([this](bool isDone) { OnTargetDone(isDone); });
}

void KivFoodGameGratter::OnDragStarted() {
    // Lets go of an earlier particle before its pointer is overwritten.
    ReleaseParticle();
    if (_particlePool) _particleObj = _particlePool->Activate(particleGrating, GetTransform().Position());
}

void KivFoodGameGratter::OnDragMoved() {
    if (_particleObj) _particleObj->SetPosition({GetTransform().Position().XY(), _particleObj->Position().z});
    const Platform::Runtime* world = WorldOrCurrent();
    // Without a world the step is 0: the target still gets the position, but the animation does
    // not advance.
    Grate(world ? world->DeltaTime() : 0);
    if (_sfx) _sfx->PlaySoundIfNotPlaying(sfxGrating);
}

void KivFoodGameGratter::Grate(float dt) {
    if (target && srObject) target->OnGrate(srObject->GetTransform().Position().XY());
    if (_pingPong) _pingPong->Update(dt);
}

void KivFoodGameGratter::ForceDone() {
    // The grater is not disabled here; that follows through the target's IsDone and OnTargetDone.
    if (target) target->ForceDone();
}

void KivFoodGameGratter::ReleaseParticle() {
    if (_particleObj && _particleObj->IsPlaying()) _particleObj->Release();
    _particleObj = nullptr;
}

void KivFoodGameGratter::OnTargetDone(bool isDone) {
    if (!isDone) return;
    ReleaseParticle();
    SetDisabled(true);
}

}  // namespace Kiv::Food
