/*
 * Runs one alpha tween per switch and applies its value to the canvas group and the sprites alike.
 * UpdateScreen has to keep running until the tween ends, because only then is the screen hidden,
 * the transition closed and the caller told.
 */
#include "ui/KivFadeScreen.h"

#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivFadeScreen::InitScreen(Zorvel::Core::ISceneStarter& sceneStarter,
                               Zorvel::UI::ZScreenManager& controller) {
    ZScreen::InitScreen(sceneStarter, controller);
    _sprites.clear();
    for (Platform::SpriteRenderer* r : Object().GetComponentsInChildren<Platform::SpriteRenderer>(true))
        _sprites.emplace_back(r, r->color.a);
}

void KivFadeScreen::SetShow(bool flag, std::function<void()> onDone) {
    // A screen that was switched off without a fade comes back from nothing.
    float from = IsVisible() ? _alpha : 0.f;
    SetTransitioning(true);
    SetAlpha(from);
    // The starting alpha is already set, so a screen fading in does not flash at its old alpha.
    if (flag) SetVisible(true);
    _twFade.emplace(from, flag ? 1.f : 0.f, durationFade);
    _twFade->OnLerp.Add([this](float a) { SetAlpha(a); });
    _twFade->OnDone.Add([this, flag, onDone = std::move(onDone)] {
        _twFade.reset();
        SetAlpha(flag ? 1.f : 0.f);
        if (!flag) SetVisible(false);
        SetTransitioning(false);
        // Called after the transition has been closed, so the callback finds the screen in its
        // final state.
        if (onDone) onDone();
    });
}

void KivFadeScreen::UpdateScreen(float dt) {
    ZScreen::UpdateScreen(dt);
    if (_twFade) _twFade->Run(dt);
}

void KivFadeScreen::SetAlpha(float alpha) {
    _alpha = alpha;
    if (canvasGroup) canvasGroup->alpha = alpha;
    // A sprite whose own alpha is 0.8 stands at 0.4 halfway through the fade.
    for (auto& [renderer, own] : _sprites) renderer->color.a = own * alpha;
}

}  // namespace Kiv
