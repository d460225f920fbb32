/*
 * Fades a liquid's sprite in with a tween that moves only when the bowl calls UpdateMix. InitMix
 * must come before Mix, as it finds the renderer and hides the object.
 */
#include "food/KivFoodGameBowlMixLiquid.h"

#include "food/KivFoodGameBowl.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameBowlMixLiquid::InitMix(KivFoodGameBowl&) {
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer)
        Platform::Log::ErrorOnce("bowl liquid " + Object().Path() + " has no sprite renderer to show");
    Object().SetActive(false);
}

void KivFoodGameBowlMixLiquid::Mix(float duration) {
    // Cleared before activation, so the sprite does not show its old opacity during the delay.
    if (_renderer) _renderer->color.a = 0;
    Object().SetActive(true);
    _twShow.emplace(Zorvel::Tween::Timing(duration, delay), 0.f, 1.f, true);
    _twShow->OnLerp += [this](float t) {
        // With targetAlpha 0.8, t at 0.5 gives an alpha of 0.4.
        if (_renderer) _renderer->color.a = targetAlpha * t;
    };
    _twShow->OnDone += [this] {
        _twShow.reset();
        IsDone.Next(true);
    };
}

void KivFoodGameBowlMixLiquid::UpdateMix(float dt) {
    if (_twShow) _twShow->Run(dt);
}

}  // namespace Kiv::Food
