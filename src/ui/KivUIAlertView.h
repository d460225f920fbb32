#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tween/InterpolationFloat.h"
#include "ui/ZAlertSystem.h"

namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::Core {
class ISceneStarter;
}

namespace Kiv {

// A scene's alert view for the engine's alert system: it fades in with the alert's title, text and two
// labelled answers, and fades out once one is chosen (which then runs). An answer counts once, and only
// while the view is fully shown. Its owner calls Init once and UpdateView every frame.
class KivUIAlertView : public Platform::Component {
    PLATFORM_COMPONENT(KivUIAlertView, Platform::Component)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Text* txtTitle = nullptr;
    Platform::Text* txtContent = nullptr;
    Platform::Button* btnYes = nullptr;
    Platform::Button* btnNo = nullptr;
    Platform::Text* txtYes = nullptr;
    Platform::Text* txtNo = nullptr;
    float durationFade = 0.2f;
    std::string sfxAnswer = "tap";

    static void Fields(Platform::FieldList<KivUIAlertView>& f) {
        f.Add("canvasGroup", &KivUIAlertView::canvasGroup);
        f.Add("txtTitle", &KivUIAlertView::txtTitle);
        f.Add("txtContent", &KivUIAlertView::txtContent);
        f.Add("btnYes", &KivUIAlertView::btnYes);
        f.Add("btnNo", &KivUIAlertView::btnNo);
        f.Add("txtYes", &KivUIAlertView::txtYes);
        f.Add("txtNo", &KivUIAlertView::txtNo);
        f.Add("durationFade", &KivUIAlertView::durationFade);
        f.Add("sfxAnswer", &KivUIAlertView::sfxAnswer);
    }

    ~KivUIAlertView() override;

    void Init(Zorvel::Core::ISceneStarter& sceneStarter);
    void UpdateView(float dt);
    // Shown and not fading: answers count.
    bool IsOpen() const { return _open && !_twFade; }
    bool IsFading() const { return _twFade.has_value(); }

    void OnDestroyed() override { Release(); }

private:
    void Open(const Zorvel::UI::ZAlertSystem::ShowOptions& options);
    void Close();
    void Answer(bool yes);
    void Fade(bool in);
    void Release();

    Zorvel::UI::ZAlertSystem* _alerts = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::UI::ZAlertSystem::ShowOptions _options;
    std::optional<Zorvel::Tween::InterpolationFloat> _twFade;
    bool _open = false;
};

}  // namespace Kiv
