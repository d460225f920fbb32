/*
 * Keeps one in-bowl picture invisible until it is added, then drives its alpha: Add raises it from
 * 0 to 1, and ReduceAlpha, called from the bowl's Stir, lowers it again. InitGameObject must come
 * first, because it stores the resting position that Add slides to.
 */
#include "pizza/KPGameMixBowlIngred.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

namespace {

// An added picture fades in linearly in this time.
constexpr float FadeInDuration = 0.3f;

}  // namespace

void KPGameMixBowlIngred::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (!_renderer)
        Platform::Log::ErrorOnce("in-bowl ingredient " + Object().Path() + " has no sprite renderer");
    _pos = GetTransform().Position().XY();
    if (_renderer) Zorvel::SpriteRendererExtensions::SetAlpha(*_renderer, 0);
    Object().SetActive(false);
}

void KPGameMixBowlIngred::Add(std::function<void()> onDone) {
    Object().SetActive(true);
    if (_sfx) _sfx->PlaySound(sfxStartAdd);
    if (initPos) {
        Zorvel::TransformExt::SetPos(GetTransform(), initPos->Position().XY());
        Move(_pos);
    }
    auto setAlpha = [this](float a) {
        if (_renderer) Zorvel::SpriteRendererExtensions::SetAlpha(*_renderer, a);
    };
    // The end of the fade alone triggers the sound, the particle and onDone; none of them waits
    // for the slide begun by Move, so the particle appears wherever the picture is by then.
    Lerp(0, 1, Zorvel::Tween::Timing(FadeInDuration), setAlpha, [this, onDone = std::move(onDone)] {
        if (_sfx) _sfx->PlaySound(sfxAdded);
        if (_particlePool) _particlePool->Activate(particleAdded, GetTransform().Position());
        if (onDone) onDone();
    });
}

void KPGameMixBowlIngred::ReduceAlpha(float dt) {
    if (!_renderer) return;
    // At alpha 0.05 a dt of 0.1 gives -0.05, which is clamped to 0.
    Zorvel::SpriteRendererExtensions::SetAlpha(*_renderer, std::clamp(_renderer->color.a - dt, 0.f, 1.f));
}

}  // namespace Kiv::Pizza
