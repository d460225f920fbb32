#include "food/KivFoodGameLaddle.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

namespace {

// One dip goes down and up in 0.3 s a leg: a twentieth smaller and tipped 10 degrees at the bottom. The
// food in the ladle fades after a wait of 0.3 s, while the ladle is down.
constexpr float DipDuration = 0.3f;
constexpr int DipLegs = 2;
constexpr float DipScale = 0.05f;
constexpr float DipRotation = -10;
constexpr float SauceDelay = 0.3f;

}  // namespace

void KivFoodGameLaddle::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameDraggable::InitGameObject(gc);
    if (srSauce) srSauce->color.a = 0;
    if (!CheckParts()) {
        SetDisabled(true);
        return;
    }
    OnEndDrag += [this] {
        if (IsFilled.Value())
            Pour();
        else
            Scoop();
    };
}

bool KivFoodGameLaddle::CheckParts() {
    const std::string path = Object().Path();
    if (!srSauce) Platform::Log::ErrorOnce("ladle " + path + ": no food in the ladle (srSauce)");
    if (!scoopable) Platform::Log::ErrorOnce("ladle " + path + ": no pot to scoop from (scoopable)");
    if (!scoopTarget) Platform::Log::ErrorOnce("ladle " + path + ": no plate to pour onto (scoopTarget)");
    return srSauce && scoopable && scoopTarget;
}

void KivFoodGameLaddle::UpdateGameObject(float dt) {
    KivFoodGameDraggable::UpdateGameObject(dt);
    // The pot and the plate load their pictures after the ladle may have been initialised; they say
    // themselves what they lack.
    if (!_partsChecked) {
        _partsChecked = true;
        if (scoopable && scoopTarget && (!scoopable->IsUsable() || !scoopTarget->IsUsable()))
            SetDisabled(true);
    }
    if (!_pingPong) return;
    _pingPong->Update(dt);
    if (_pingPong && _pingPong->IsDone()) _pingPong.reset();
}

void KivFoodGameLaddle::PlayAnimScoop() {
    _pingPong.emplace(0.f, 1.f, DipDuration, DipLegs);
    _pingPong->Current += [this](float t) {
        Zorvel::TransformExt::Scale(GetTransform(), 1 - DipScale * t);
        Zorvel::TransformExt::SetRotation(GetTransform(), DipRotation * t);
    };
}

void KivFoodGameLaddle::PlayAnimScoopSauce(bool show, Action onDone) {
    Lerp(
        show ? 0.f : 1.f, show ? 1.f : 0.f,
        Zorvel::Tween::Timing(durationScoop, SauceDelay, Zorvel::Tween::Easing::Linear),
        [this](float a) { srSauce->color.a = a; }, std::move(onDone));
}

void KivFoodGameLaddle::Scoop() {
    if (IsDone.Value() || !scoopable) return;
    SetDisabled(true);
    Move(scoopable->GetTransform(), [this] {
        if (IsDone.Value()) return;
        PlayAnimScoop();
        PlayAnimScoopSauce(true, [this] { Scooped(); });
    });
}

void KivFoodGameLaddle::Scooped() {
    if (IsDone.Value()) return;
    ScoopCount.Next(ScoopCount.Value() + 1);
    scoopable->Scoop();
    PlayParticle();
    if (_sfx) _sfx->PlaySound(sfxScoop);
    IsFilled.Next(true);
    SetDisabled(false);
}

void KivFoodGameLaddle::Pour() {
    if (IsDone.Value() || !scoopTarget) return;
    SetDisabled(true);
    Move(scoopTarget->GetTransform(), [this] {
        if (IsDone.Value()) return;
        PlayAnimScoop();
        PlayAnimScoopSauce(false, [this] { Poured(); });
    });
}

void KivFoodGameLaddle::Poured() {
    if (IsDone.Value()) return;
    PlayParticle();
    if (_sfx) _sfx->PlaySound(sfxPour);
    IsFilled.Next(false);
    if (!scoopTarget->Pour()) {
        if (_sfx) _sfx->PlaySound(sfxDone);
        IsDone.Next(true);
    }
    SetDisabled(IsDone.Value());
}

void KivFoodGameLaddle::ForceDone() {
    if (scoopable) scoopable->ForceDone();
    if (scoopTarget) scoopTarget->ForceDone();
    // Dragging ends with the ladle: a scoop or pour under way neither dips, fills nor sounds any more.
    _twFloat.reset();
    SetDisabled(true);
    IsDone.Next(true);
    PlayParticle();
}

void KivFoodGameLaddle::PlayParticle() {
    if (_particlePool && srSauce) _particlePool->Activate(particleScoop, srSauce->GetTransform().Position());
}

}  // namespace Kiv::Food
