#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace Kiv {

class KivSettings;
class KivSettingsBtnToggle;
class KivSettingsBtnLanguage;

// The settings panel: two switches (sound effects, music), one button per language and a link to the
// privacy policy. It fades in while its body swings up from below, and back out again; a request made
// while it moves is ignored.
class KivSettingsView : public Platform::Component {
    PLATFORM_COMPONENT(KivSettingsView, Platform::Component)

    static constexpr float SlideDuration = 0.3f;
    static constexpr Platform::Vec2 kShownPos{0, -30};
    static constexpr Platform::Vec2 kHiddenPos{0, -300};
    static constexpr Platform::Vec2 kBulge{0, 100};

    // Raised with true when a show starts or ends, with false for a hide.
    CallbackList<bool> OnStartShow;
    CallbackList<bool> OnEndShow;

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::RectTransform* panel = nullptr;
    KivSettingsBtnToggle* btnSfx = nullptr;
    KivSettingsBtnToggle* btnBgm = nullptr;
    std::string urlPrivacyPolicy;
    // The panel's close and privacy-policy controls; their clicks call Hide() and PrivacyPolicy().
    Platform::Button* btnClose = nullptr;
    Platform::Button* btnPrivacyPolicy = nullptr;

    static void Fields(Platform::FieldList<KivSettingsView>& f);

    bool IsAnimating() const { return _twShow.has_value(); }

    KivSettingsView& InitView(KivSettings& controller);
    void Show(bool flag, std::function<void()> onDone = {});
    void Hide() { Show(false); }
    void UpdateView(float dt);
    void OnSelectedLang(KivSettingsBtnLanguage& btnLanguage);
    void PrivacyPolicy();

    const std::vector<KivSettingsBtnLanguage*>& Languages() const { return _btnLanguages; }
    // The object that is shown and hidden: the canvas group's, else the view's own.
    Platform::SceneObject& ShownObject() const;

private:
    void InitLanguages(KivSettings& controller);
    void Step(float t, float fromAlpha, float toAlpha, Platform::Vec2 from, Platform::Vec2 to);

    KivSettings* _controller = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _twShow;
    std::vector<KivSettingsBtnLanguage*> _btnLanguages;
};

}  // namespace Kiv
