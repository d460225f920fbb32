/*
 * Runs the pour as a chain of timed steps, each started by the end of the one before: Pour flies
 * the container, Tilt turns pourTarget, StartStream hands over to OnPourBegin, and OnPourDone
 * flies it away into ForceDone. InitGameObject has to come first, because it finds the parts and
 * connects the drag events that lead to OnLifted and Pour. _hasPoured closes the drag side once a
 * pour begins, and _isConfigured keeps Pour from starting while a required part is absent.
 */
#include "food/KivFoodGamePourableBase.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

namespace {

// The ghost shows half see-through while the container is lifted.
constexpr float GhostAlpha = 0.5f;

}  // namespace

void KivFoodGamePourableBase::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _sortingGroup = GetComponent<Platform::SortingGroup>();
    if (pourDestination) pourDestination->Object().SetActive(false);
    _dragHandler = GetComponent<Zorvel::TwoDee::ZDraggable>();
    // CheckParts reads _dragHandler, so the lookup has to come before it.
    _isConfigured = CheckParts();
    if (!_dragHandler) return;
    _dragHandler->InitDraggable(gc.renderCamera);
    // A pourable without the parts of its pour stays where it is: it cannot be lifted.
    if (!_isConfigured) {
        SetDisabled(true);
        return;
    }
    _dragHandler->OnDragStart += [this](const Platform::PointerEventData&) { OnLifted(); };
    _dragHandler->OnDragging += [this](Platform::Vec2 p) {
        // A position that arrives after Pour has begun is dropped, or it would pull the container
        // off its flight to the ghost.
        if (!_hasPoured && _dragHandler->IsFocus()) Zorvel::TransformExt::SetPos(GetTransform(), p);
    };
    _dragHandler->OnDragEnd += [this](const Platform::PointerEventData&) {
        if (!_hasPoured) Pour();
    };
}

bool KivFoodGamePourableBase::CheckParts() {
    const std::string what = "pourable " + Object().Path();
    bool ok = true;
    auto require = [&](bool present, const std::string& message) {
        if (present) return;
        Platform::Log::ErrorOnce(what + ": " + message);
        ok = false;
    };
    require(_dragHandler != nullptr, "no ZDraggable: it cannot be lifted");
    require(pourTarget != nullptr, "no part to tip over (pourTarget)");
    require(pourDestination != nullptr, "no pouring pose (pourDestination)");
    require(donePos != nullptr, "no place to go when poured (donePos)");
    // A missing stream place is logged but leaves ok true, since StartStream can pour without the
    // particle.
    if (!pourParticle.empty() && !pourParticlePos)
        Platform::Log::ErrorOnce(what + ": a stream particle but no place for it (pourParticlePos)");
    return ok;
}

bool KivFoodGamePourableBase::Disabled() const {
    return _dragHandler && _dragHandler->Disabled;
}

void KivFoodGamePourableBase::SetDisabled(bool disabled) {
    // Looks the handler up on demand, so this also works before InitGameObject.
    if (!_dragHandler) _dragHandler = GetComponent<Zorvel::TwoDee::ZDraggable>();
    if (_dragHandler) _dragHandler->Disabled = disabled;
}

void KivFoodGamePourableBase::SetSortingGroup(bool enabled) {
    if (_sortingGroup) _sortingGroup->enabled = enabled;
}

void KivFoodGamePourableBase::OnLifted() {
    if (_hasPoured) return;
    SetSortingGroup(true);
    // Used without a null check because the drag events are connected only after CheckParts has
    // found pourDestination.
    pourDestination->Object().SetActive(true);
    pourDestination->color.a = GhostAlpha;
}

void KivFoodGamePourableBase::Pour() {
    if (_hasPoured || IsDone.Value() || !_isConfigured) return;
    // Set before the move, so a second Pour during the flight returns at the guard.
    _hasPoured = true;
    SetDisabled(true);
    pourDestination->color.a = 0;
    pourDestination->Object().SetActive(false);
    Move(pourDestination->GetTransform(), MoveData(pourMoveDuration, [this] { Tilt(); }));
}

void KivFoodGamePourableBase::Tilt() {
    SetSortingGroup(false);
    const float from = Zorvel::TransformExt::Rotation(*pourTarget);
    const float to = pourDestination->GetTransform().LocalRotation();
    Lerp(
        from, to, Zorvel::Tween::Timing(pourMoveDuration),
        [this](float degrees) { Zorvel::TransformExt::SetRotation(*pourTarget, degrees); },
        [this] { StartStream(); });
}

void KivFoodGamePourableBase::StartStream() {
    if (_sfx) _sfx->PlaySound(sfxStartPour);
    if (_particlePool && pourParticlePos && !pourParticle.empty())
        _particleObj = _particlePool->Activate(pourParticle, pourParticlePos->Position());
    // Listeners hear of the stream before the subclass starts its own part.
    OnPourStart.Raise();
    OnPourBegin();
}

void KivFoodGamePourableBase::OnPourDone(bool resetRotation) {
    if (IsDone.Value() || !donePos) return;
    const float rot = pourTarget ? Zorvel::TransformExt::Rotation(*pourTarget) : 0.f;
    MoveData data(pourMoveDuration, [this] { ForceDone(); });
    if (resetRotation && pourTarget)
        data.OnProgress = [this, rot](float t) {
            // With rot at 90, t = 0.5 gives 45 and t = 1 gives 0; rot is read once before the
            // move, so each step is worked out from the same start.
            Zorvel::TransformExt::SetRotation(*pourTarget, rot - rot * t);
        };
    Move(*donePos, std::move(data));
}

void KivFoodGamePourableBase::ReleaseStream() {
    if (_particleObj && _particleObj->IsPlaying()) _particleObj->Release();
    // Cleared even when the stream had already stopped, so a second call finds nothing to release.
    _particleObj = nullptr;
}

void KivFoodGamePourableBase::ForceDone() {
    _twFloat.reset();
    if (IsMoving()) StopMove();
    ReleaseStream();
    _hasPoured = true;
    SetDisabled(true);
    if (pourDestination) pourDestination->Object().SetActive(false);
    Object().SetActive(false);
    // Raised last, when the container is already hidden: a scheduler listening here may bring in
    // the next pourable at once. The check keeps a repeated call from reporting twice.
    if (!IsDone.Value()) IsDone.Next(true);
}

}  // namespace Kiv::Food
