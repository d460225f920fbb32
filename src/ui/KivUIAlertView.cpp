/*
 * Turns the alert system's show and hide events into a fading view. Open copies the options and
 * starts a fade-in; a button goes through Answer, which closes the view and then runs the chosen
 * callback. _open holds what was asked for last, and _twFade exists while a fade runs.
 */
#include "ui/KivUIAlertView.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/ZEngine.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

KivUIAlertView::~KivUIAlertView() {
    Release();
}

void KivUIAlertView::Init(Zorvel::Core::ISceneStarter& sceneStarter) {
    Release();
    if (Zorvel::Core::ZEngine* engine = sceneStarter.Engine()) {
        _alerts = engine->GetSystem<Zorvel::UI::ZAlertSystem>(false);
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false))
            _sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>();
    }
    if (_alerts) {
        _alerts->OnShow.Add({this, &KivUIAlertView::Open});
        _alerts->OnHide.Add({this, &KivUIAlertView::Close});
    }
    if (btnYes) btnYes->onClick.Add([this] { Answer(true); });
    if (btnNo) btnNo->onClick.Add([this] { Answer(false); });
    Object().SetActive(false);
}

void KivUIAlertView::UpdateView(float dt) {
    if (_twFade) _twFade->Run(dt);
}

void KivUIAlertView::Open(const Zorvel::UI::ZAlertSystem::ShowOptions& options) {
    _options = options;
    if (txtTitle) txtTitle->text = options.Title;
    if (txtContent) txtContent->text = options.Content;
    if (txtYes) txtYes->text = options.YesOption.Txt;
    if (txtNo) txtNo->text = options.NoOption.Txt;
    // A second alert while one is up only replaces the texts and answers; during a fade-out _open
    // is already false, so the view fades in again.
    if (_open) return;
    _open = true;
    Object().SetActive(true);
    Fade(true);
}

void KivUIAlertView::Close() {
    if (!_open) return;
    _open = false;
    Fade(false);
}

void KivUIAlertView::Answer(bool yes) {
    if (!IsOpen()) return;
    if (_sfx && !sfxAnswer.empty()) _sfx->PlaySound(sfxAnswer);
    // Closing comes before the callback: if that asks for a new alert, Open must find _open false,
    // and a later Close would hide the new alert.
    Close();
    // A copy: the answer may ask for another alert, which replaces the options.
    std::function<void()> onTap = yes ? _options.YesOption.OnTap : _options.NoOption.OnTap;
    if (onTap) onTap();
}

void KivUIAlertView::Fade(bool in) {
    // Starts from the current alpha, so turning round at 0.4 goes on from 0.4 to 1 without a jump.
    // The emplace also drops the old fade's OnDone, which would have switched the object off.
    float from = canvasGroup ? canvasGroup->alpha : (in ? 0.f : 1.f);
    _twFade.emplace(from, in ? 1.f : 0.f, durationFade);
    _twFade->OnLerp.Add([this](float a) {
        if (canvasGroup) canvasGroup->alpha = a;
    });
    _twFade->OnDone.Add([this, in] {
        _twFade.reset();
        if (!in) Object().SetActive(false);
    });
}

void KivUIAlertView::Release() {
    // The engine's systems may already be gone when the app ends.
    if (_alerts && Zorvel::Core::ZEngine::Instance()) {
        _alerts->OnShow.Remove({this, &KivUIAlertView::Open});
        _alerts->OnHide.Remove({this, &KivUIAlertView::Close});
    }
    _alerts = nullptr;
}

}  // namespace Kiv
