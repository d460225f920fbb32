/*
 * Connects the panel's controls to the settings controller and animates the panel in and out.
 * InitView has to run first; it gives each button its saved state and then subscribes to it, so a
 * tap travels from the button's observable to a controller setter. Those subscriptions hold the
 * controller by reference, so it must stay alive while they can fire. Show creates the tween,
 * UpdateView advances it, and its end sets the final visibility and removes it.
 */
#include "services/KivSettingsView.h"

#include "engine/StringExt.h"
#include "platform/app/UrlOpener.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "services/KivSettings.h"
#include "services/KivSettingsBtnLanguage.h"
#include "services/KivSettingsBtnToggle.h"
#include "ui/KivLocaleText.h"

namespace Kiv {

void KivSettingsView::Fields(Platform::FieldList<KivSettingsView>& f) {
    f.Add("canvasGroup", &KivSettingsView::canvasGroup);
    f.Add("panel", &KivSettingsView::panel);
    f.Add("btnSfx", &KivSettingsView::btnSfx);
    f.Add("btnBgm", &KivSettingsView::btnBgm);
    f.Add("urlPrivacyPolicy", &KivSettingsView::urlPrivacyPolicy);
    f.Add("btnClose", &KivSettingsView::btnClose);
    f.Add("btnPrivacyPolicy", &KivSettingsView::btnPrivacyPolicy);
}

KivSettingsView& KivSettingsView::InitView(KivSettings& controller) {
    _controller = &controller;
    if (Zorvel::ZLocaleSystem* locale = controller.LocaleSystem()) {
        for (KivLocaleText* text : Object().GetComponentsInChildren<KivLocaleText>(true))
            text->InitLocaleText(*locale);
    }
    InitLanguages(controller);
    if (btnSfx) {
        btnSfx->InitBtnToggle(nullptr, controller.IsSfxOn());
        btnSfx->IsOn().Subscribe([&controller](bool on) { controller.SetIsSfxOn(on); });
    }
    if (btnBgm) {
        btnBgm->InitBtnToggle(nullptr, controller.IsBgmOn());
        btnBgm->IsOn().Subscribe([&controller](bool on) { controller.SetIsBgmOn(on); });
    }
    if (btnClose) btnClose->onClick.Add({this, &KivSettingsView::Hide});
    if (btnPrivacyPolicy) btnPrivacyPolicy->onClick.Add({this, &KivSettingsView::PrivacyPolicy});
    return *this;
}

void KivSettingsView::InitLanguages(KivSettings& controller) {
    _btnLanguages = Object().GetComponentsInChildren<KivSettingsBtnLanguage>(true);
    for (KivSettingsBtnLanguage* button : _btnLanguages) {
        button->InitBtnToggle(nullptr, Zorvel::StringExt::CompareStandard(button->id, controller.Language()));
        button->IsSelected().Subscribe([this, button, &controller](bool selected) {
            // Ends the chain that a choice starts: OnSelectedLang deselects the other buttons, and
            // their callbacks return here instead of setting their own languages.
            if (!selected) return;
            controller.SetLanguage(button->id);
            OnSelectedLang(*button);
        });
    }
}

Platform::SceneObject& KivSettingsView::ShownObject() const {
    return canvasGroup ? canvasGroup->Object() : Object();
}

void KivSettingsView::Show(bool flag, std::function<void()> onDone) {
    // A request dropped here loses its onDone as well, and raises neither event.
    if (_twShow) return;
    OnStartShow.Raise(flag);
    // A hide leaves the object active until the tween is done, or the fade-out would not be seen.
    if (flag) ShownObject().SetActive(true);
    const float fromAlpha = flag ? 0.f : 1.f;
    const Platform::Vec2 from = flag ? kHiddenPos : kShownPos;
    const Platform::Vec2 to = flag ? kShownPos : kHiddenPos;
    _twShow.emplace(0.f, 1.f, SlideDuration);
    _twShow->OnLerp.Add([=, this](float t) { Step(t, fromAlpha, 1.f - fromAlpha, from, to); });
    _twShow->OnDone.Add([this, flag, onDone = std::move(onDone)] {
        ShownObject().SetActive(flag);
        if (onDone) onDone();
        OnEndShow.Raise(flag);
        // Comes after the uses of flag and onDone, which are held by the tween destroyed here.
        // Until then _twShow is set, so a Show called from onDone or OnEndShow is ignored.
        _twShow.reset();
    });
}

void KivSettingsView::Step(float t, float fromAlpha, float toAlpha, Platform::Vec2 from, Platform::Vec2 to) {
    if (canvasGroup) canvasGroup->alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    if (!panel) return;
    // The control point of a quadratic Bezier curve: the midpoint shifted by kBulge. For a show it
    // is (0, -165) + (0, 100) = (0, -65), so at t = 0.5 the height is -75 - 32.5 - 7.5 = -115,
    // where a straight path would give -165.
    const Platform::Vec2 middle = (from + to) * 0.5f + kBulge;
    const float u = 1.f - t;
    panel->anchoredPosition = from * (u * u) + middle * (2.f * u * t) + to * (t * t);
}

void KivSettingsView::UpdateView(float dt) {
    if (_twShow) _twShow->Run(dt);
}

void KivSettingsView::OnSelectedLang(KivSettingsBtnLanguage& btnLanguage) {
    for (KivSettingsBtnLanguage* other : _btnLanguages)
        if (other != &btnLanguage) other->IsSelected().Next(false);
}

void KivSettingsView::PrivacyPolicy() {
    Platform::Runtime* world = WorldOrCurrent();
    if (world) Platform::UrlOpener::Of(*world).Open(urlPrivacyPolicy);
}

}  // namespace Kiv
