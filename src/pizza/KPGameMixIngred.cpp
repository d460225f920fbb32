/*
 * Takes one ingredient from its flight in, through a press and release, to the bowl. OnArrived
 * opens it to taps by setting IsReady, and SetSelected closes it by setting _isSelected; CanTap
 * reads both, so pointer events outside that span do nothing.
 */
#include "pizza/KPGameMixIngred.h"

#include "audio/ZSfxManager.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

namespace {

// Pressed, the ingredient shrinks to this scale; released, it is back at 1.
constexpr float PressedScale = 0.95f;

}  // namespace

// It comes in from initPos to where the scene placed it, after its delay, along the default arc.
void KPGameMixIngred::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer)
        Platform::Log::ErrorOnce("ingredient " + Object().Path() + " has no sprite renderer to tap");
    // Jumping to initPos before Move makes the flight start there; without initPos it begins from
    // the current place.
    if (initPos) Zorvel::TransformExt::SetPos(GetTransform(), initPos->Position().XY());
    MoveData arrive;
    arrive.Delay = delayInit;
    arrive.OnDone = [this] { OnArrived(); };
    Move(_initPos, std::move(arrive));
}

void KPGameMixIngred::OnArrived() {
    if (_particlePool) _particlePool->Activate(particleInit, {_initPos, GetTransform().Position().z});
    if (_sfx) _sfx->PlaySound(sfxInit);
    IsReady.Next(true);
}

void KPGameMixIngred::OnPointerDown(const Platform::PointerEventData&) {
    if (CanTap()) Zorvel::TransformExt::Scale(GetTransform(), PressedScale);
}

void KPGameMixIngred::OnPointerUp(const Platform::PointerEventData& ed) {
    if (!CanTap()) return;
    // The scale goes back before the hit test, so a release beside the picture restores it too.
    Zorvel::TransformExt::Scale(GetTransform(), 1);
    if (IsOver(ed)) SetSelected();
}

void KPGameMixIngred::SetSelected() {
    if (_isSelected) return;
    // Set before the bowl is told, so a repeated call cannot raise the bowl's count twice.
    _isSelected = true;
    if (bowl) bowl->AddIngred(id);
    if (donePos) Move(donePos->Position().XY());
}

bool KPGameMixIngred::IsOver(const Platform::PointerEventData& ed) const {
    Platform::Camera* camera = _gc ? _gc->renderCamera : nullptr;
    // Without a camera or a renderer no release counts as a hit, so a tap selects nothing.
    if (!camera || !_renderer) return false;
    Platform::Vec2 world = camera->ScreenToWorldPoint({ed.position, 0}).XY();
    return Zorvel::SpriteRendererExtensions::Contains(*_renderer, world);
}

}  // namespace Kiv::Pizza
