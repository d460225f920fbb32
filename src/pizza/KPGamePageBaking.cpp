#include "pizza/KPGamePageBaking.h"

#include <vector>

#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/TransformExt.h"
#include "engine/ZEngine.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPMoreGames.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"
#include "ui/KivLocaleText.h"
#include "ui/ZLocaleSystem.h"

namespace Kiv::Pizza {

namespace {

using Platform::Vec2;

// The background scrolls in 2 s, the peel goes in and out in 1 s, the pizza comes to the front here.
constexpr float BgMoveDuration = 2;
constexpr float PaddleMoveDuration = 1;
constexpr Vec2 ServePos{0, -1};
// The bake sound sounds three times over.
constexpr int BakeSoundPlays = 3;
// The finger rises from 1 unit below the pizza onto it and stays, pulsing every 1.5 s: take a bite.
constexpr float BiteHintRise = 1;
constexpr float FingerPulseDuration = 0.5f;
constexpr float FingerPulseDelay = 1.5f;
// Once in place the rate-us button rocks by 5 degrees for 0.3 s, once a second.
constexpr float RateUsShakeDuration = 0.3f;
constexpr float RateUsShakeRotation = 5;
constexpr float RateUsShakeDelay = 1;

}  // namespace

void KPGamePageBaking::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    _controller = gc.As<KPGameController>();
    _particlePool = gc.ParticlePool();
    if (!pizza || !paddle || !bgGroup)
        Platform::Log::ErrorOnce("baking page " + Object().Path() + " needs its pizza, paddle and bgGroup");
    if (btnMoreGames && gc.SceneStarter()) btnMoreGames->Init(*gc.SceneStarter());
    InitLabels();
    gc.OnChangeScene += [this](const std::string&) { OnLeaveScene(); };
}

void KPGamePageBaking::OnShow() {
    KivFoodGamePageBase::OnShow();
    if (!pizza || !paddle || !bgGroup) return;
    pizza->GetTransform().SetParent(&GetTransform(), true);
    Zorvel::TransformExt::SetPos(pizza->GetTransform(), Vec2(0, 0));
    Paddle();
}

void KPGamePageBaking::UpdateGameObject(float dt) {
    if (_twMove) _twMove->Run(dt);
    if (_delay) _delay->UpdateTimer(dt);
}

void KPGamePageBaking::Paddle() {
    _stage = Stage::Paddling;
    paddle->Paddle(Then(&KPGamePageBaking::OvenIn));
}

void KPGamePageBaking::OvenIn() {
    _stage = Stage::OvenIn;
    MoveBgGroup(true, Then(&KPGamePageBaking::PeelIn));
}

void KPGamePageBaking::PeelIn() {
    _stage = Stage::PeelIn;
    MovePaddle(true, Then(&KPGamePageBaking::Bake));
}

void KPGamePageBaking::Bake() {
    _stage = Stage::Baking;
    if (_particlePool) _particlePool->Activate(particleSmoke, paddle->GetTransform().Position());
    pizza->SetBaked();
    if (_sfx && !sfxBakeStart.empty())
        _sfx->PlaySound(sfxBakeStart, Zorvel::Audio::ZSound::PlayOptions{BakeSoundPlays, 0});
    Delay(durationBake, Then(&KPGamePageBaking::OvenOut));
}

void KPGamePageBaking::OvenOut() {
    _stage = Stage::OvenOut;
    PlaySound(sfxBakeDone);
    MoveBgGroup(false, Then(&KPGamePageBaking::PeelOut));
}

void KPGamePageBaking::PeelOut() {
    _stage = Stage::PeelOut;
    MovePaddle(false, Then(&KPGamePageBaking::Serve));
}

void KPGamePageBaking::Serve() {
    _stage = Stage::Serving;
    pizza->Move(ServePos, Then(&KPGamePageBaking::End));
}

// Everything of the end at once, in this order.
void KPGamePageBaking::End() {
    _stage = Stage::End;
    InviteBite();
    if (_controller) _controller->IsGameOver.Next(true);
    if (btnRateUs)
        btnRateUs->Show(true, [this] {
            btnRateUs->ShakeInfinitely(RateUsShakeDuration, RateUsShakeRotation, RateUsShakeDelay);
        });
    PlaySound(sfxEnd);
    pizza->SetBiteable();
    if (_particlePool) _particlePool->Activate(particleEnd, Platform::Vec3(0, 0, 0));
    if (btnMoreGames) btnMoreGames->Show(true);
    if (btnHome)
        btnHome->ShowThenOnTap([this] {
            if (_controller) _controller->ToMenu();
        });
    if (btnReplay)
        btnReplay->ShowThenOnTap([this] {
            if (_controller) _controller->Restart();
        });
}

// The end screen's own labels (the panel's title) follow the chosen language.
void KPGamePageBaking::InitLabels() {
    Zorvel::Core::ZEngine* engine = GameController()->Engine();
    auto* locale = engine ? engine->GetSystem<Zorvel::ZLocaleSystem>() : nullptr;
    if (!locale) return;
    std::vector<Platform::Component*> parts{btnRateUs, btnHome, btnReplay, btnMoreGames};
    for (Platform::Component* part : parts)
        if (part)
            for (KivLocaleText* label : part->Object().GetComponentsInChildren<KivLocaleText>(true))
                label->InitLocaleText(*locale);
}

// The glide keeps the finger shown at its end, where it pulses until the first bite hides it.
void KPGamePageBaking::InviteBite() {
    if (KivHudTutorFinger* finger = GameController()->tutorFinger)
        finger->RiseAndPulse(pizza->GetTransform().Position().XY(), BiteHintRise, FingerPulseDuration,
                             FingerPulseDelay);
}

// The player left with the home button during the bake: nothing more of the sequence happens.
void KPGamePageBaking::OnLeaveScene() {
    _stage = Stage::Left;
    _twMove.reset();
    _delay.reset();
}

void KPGamePageBaking::Move(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> cur,
                            Action onDone) {
    _twMove.emplace(from, to, duration);
    _twMove->OnLerp += cur;
    // The end point is set before the next step begins, which starts from there.
    _twMove->OnDone += [this, to, cur, onDone] {
        cur(to);
        _twMove.reset();
        if (onDone) onDone();
    };
}

void KPGamePageBaking::MoveBgGroup(bool isIntoOven, Action onDone) {
    Vec2 from = bgGroup->Position().XY();
    Vec2 to{0, isIntoOven ? bgGroupBakeY : 0};
    Move(
        from, to, BgMoveDuration, [this](Vec2 at) { Zorvel::TransformExt::SetY(*bgGroup, at.y); },
        std::move(onDone));
}

void KPGamePageBaking::MovePaddle(bool isIntoOven, Action onDone) {
    Vec2 from = paddle->GetTransform().Position().XY();
    Vec2 to = from + Vec2(0, isIntoOven ? paddleY : -paddleY);
    Move(
        from, to, PaddleMoveDuration,
        [this](Vec2 at) { Zorvel::TransformExt::SetPos(paddle->GetTransform(), at); }, std::move(onDone));
}

void KPGamePageBaking::Delay(float duration, Action onDone) {
    _delay.emplace(duration);
    _delay->OnDone += [this, onDone] {
        _delay.reset();
        if (onDone) onDone();
    };
}

KPGamePageBaking::Action KPGamePageBaking::Then(void (KPGamePageBaking::*step)()) {
    return [this, step] {
        if (_stage != Stage::Left) (this->*step)();
    };
}

void KPGamePageBaking::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

}  // namespace Kiv::Pizza
