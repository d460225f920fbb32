/*
 * Turns rolling into flattening by driving a scale tween by hand. OnRolling advances the tween by
 * one frame's time, so it stands still while no roll call comes. When the tween ends, NextSprite
 * moves on to the next look, and the following roll call starts a fresh tween. InitGameObject has
 * to run first, since the wobble is centred on the scale it records.
 */
#include "food/KivFoodGameDough.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameDough::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _initScale = GetTransform().LocalScale().XY();
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (sprites.empty())
        Platform::Log::ErrorOnce("dough " + Object().Path() + ": no sprites from ball to flat");
    if (!_renderer) Platform::Log::ErrorOnce("dough " + Object().Path() + ": no sprite renderer");
    Show(0);
}

void KivFoodGameDough::OnRollStart() {
    if (!_pingPong) StartWobble();
}

void KivFoodGameDough::OnRolling() {
    if (!_pingPong) StartWobble();
    const Platform::Runtime* world = WorldOrCurrent();
    _pingPong->Update(world ? world->DeltaTime() : 0);
    // The tween's OnDone only sets this flag; resetting _pingPong there would destroy the tween in
    // the middle of its own Update.
    if (_wobbleEnded) {
        _wobbleEnded = false;
        _pingPong.reset();
        NextSprite();
    }
}

void KivFoodGameDough::OnRollStop() {
    Zorvel::TransformExt::Scale(GetTransform(), _initScale);
}

void KivFoodGameDough::StartWobble() {
    const float d = pulseDeltaScale.GetRand();
    Zorvel::Tween::PingPongOptions options;
    // With a starting scale of 1 and a draw of 0.05, the scale swings between 0.95 and 1.05.
    options.From = _initScale.x - d;
    options.To = _initScale.x + d;
    options.Duration = pulseDuration.GetRand();
    options.Count = pulseCount;
    _wobbleEnded = false;
    _pingPong.emplace(_initScale.x, options);
    _pingPong->Current += [this](float s) { Zorvel::TransformExt::Scale(GetTransform(), s); };
    _pingPong->OnDone += [this] { _wobbleEnded = true; };
}

void KivFoodGameDough::NextSprite() {
    // Rolling can go on after the dough is done; this keeps the end from being announced twice.
    if (IsDone.Value()) return;
    ++_curSprite;
    if (_curSprite >= static_cast<int>(sprites.size())) {
        // The flattest look stays shown.
        _curSprite = static_cast<int>(sprites.size()) - 1;
        IsDone.Next(true);
        if (_sfx) _sfx->PlaySound(sfxRollDone);
        return;
    }
    if (_particlePool) _particlePool->Activate(particleNextSprite, GetTransform().Position());
    if (_sfx) _sfx->PlaySound(sfxNextSprite);
    Show(_curSprite);
}

KivFoodGameDough& KivFoodGameDough::ForceDone() {
    if (IsDone.Value()) return *this;
    // With no sprites this is -1, which Show ignores.
    _curSprite = static_cast<int>(sprites.size()) - 1;
    Show(_curSprite);
    IsDone.Next(true);
    return *this;
}

void KivFoodGameDough::SetBaked() {
    if (_renderer && sprBaked) _renderer->sprite = sprBaked;
}

void KivFoodGameDough::Show(int index) {
    if (!_renderer || index < 0 || index >= static_cast<int>(sprites.size())) return;
    _renderer->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace Kiv::Food
