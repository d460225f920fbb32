#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ISceneController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "ui/KivHudBulletContainer.h"
#include "ui/KivHudCarousel.h"
#include "ui/KivHudPressToTap.h"
#include "ui/KivHudProgressContainer.h"
#include "ui/KivLocaleText.h"
#include "ui/KivUIAlertView.h"
#include "ui/KivUIPopConfirm.h"
#include "ui/SpriteModel.h"
#include "ui/ZScreenManager.h"

namespace Zorvel {
class ZLocaleSystem;
}
namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv {

// The scene controller of the "Widgets" scene, a tour of the shared layer's screens, dialogs and HUD
// widgets: tabs switch three screens (a hold button that fills plates, a row of toppings to count, a
// carousel to swipe); a question pop-up and an alert can be opened from any of them; a line at the
// bottom says what the last action did.
class KivWidgetsController : public Platform::Component, public Zorvel::Core::ISceneController {
    PLATFORM_COMPONENT(KivWidgetsController, Platform::Component)

    // A tab button and the screen it shows, with the line that explains the screen.
    struct Tab {
        std::string screenId;
        Platform::Button* button = nullptr;
        std::string hint;

        static void Fields(Platform::FieldList<Tab>& f) {
            f.Add("screenId", &Tab::screenId);
            f.Add("button", &Tab::button);
            f.Add("hint", &Tab::hint);
        }
    };

    Platform::Camera* renderCamera = nullptr;
    Zorvel::UI::ZScreenManager* screens = nullptr;
    std::vector<Tab> tabs;
    Platform::Color tabShown = Platform::Color::White();
    Platform::Color tabHidden = Platform::Color::White();
    KivLocaleText* status = nullptr;
    KivHudPressToTap* btnHold = nullptr;
    KivHudProgressContainer* plates = nullptr;
    std::vector<SpriteModel> plateModels;
    float fillPerHold = 0.5f;
    KivHudBulletContainer* bullets = nullptr;
    int bulletPool = 6;
    int bulletCount = 5;
    Platform::Button* btnAdd = nullptr;
    Platform::Button* btnTake = nullptr;
    KivHudCarousel* carousel = nullptr;
    KivUIPopConfirm* popUp = nullptr;
    Platform::Button* btnAsk = nullptr;
    KivUIAlertView* alertView = nullptr;
    Platform::Button* btnAlert = nullptr;
    std::string sfxTap = "tap";
    std::string sfxHeld = "pop";
    std::string sfxDone = "done";
    std::string sfxCheer = "cheer";
    std::string sfxSwipe = "whoosh";
    std::string particleDone = "sparkle";

    static void Fields(Platform::FieldList<KivWidgetsController>& f);

    // The text key that the bottom line shows.
    const std::string& StatusKey() const { return _statusKey; }
    Zorvel::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }

    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

private:
    void InitTabs();
    void InitHold();
    void InitBullets();
    void InitCarousel();
    void InitDialogs();
    void OnScreenShown(const Zorvel::UI::ZScreenManager::ShowEv& ev);
    void OnHeldToTheEnd();
    void OnPlateFull(const SpriteModel& plate);
    void Ask();
    void Alert();
    void Status(std::string key);
    std::string Text(std::string_view key) const;
    void PlaySound(std::string_view id) const;
    void Sparkle(const Platform::SceneObject& at) const;

    Zorvel::Core::ISceneStarter* _sceneStarter = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::ZLocaleSystem* _locale = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particles = nullptr;
    Zorvel::UI::ZAlertSystem* _alerts = nullptr;
    std::string _statusKey;
    bool _heldToTheEnd = false;
};

}  // namespace Kiv
