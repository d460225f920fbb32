#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObservableTimer.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tween/InterpolationFloat.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZWiggle.h"

namespace Zorvel {
class ZLocaleSystem;
namespace Audio {
class ZSfxManager;
}
}  // namespace Zorvel
namespace Zorvel::Core {
class ISceneStarter;
}

namespace Kiv {
class KivAnalyticsSystem;
}

namespace Kiv::Pizza {

// A small panel that presents the studio's other apps one at a time, an icon and a one-line
// description, moving on to the next every few seconds. A tap opens the current app's store page and
// moves on. It slides in along a curve and then wiggles now and again.
class KPMoreGames : public Platform::Component, public Platform::IPointerClickHandler {
    PLATFORM_COMPONENT(KPMoreGames, Platform::Component)

    // One app presented; its store page on each store platform.
    struct AppModel {
        std::string id;
        // The description shown: a text key of the locale files, or the text itself when no language
        // has that key.
        std::string desc;
        std::shared_ptr<Platform::Sprite> sprite;
        std::string iosUrl;
        std::string googleUrl;
        std::string amazonUrl;

        static void Fields(Platform::FieldList<AppModel>& f) {
            f.Add("id", &AppModel::id);
            f.Add("desc", &AppModel::desc);
            f.Add("sprite", &AppModel::sprite);
            f.Add("iosUrl", &AppModel::iosUrl);
            f.Add("googleUrl", &AppModel::googleUrl);
            f.Add("amazonUrl", &AppModel::amazonUrl);
        }

        // The store page for the platform the app runs on.
        std::string Url() const;
    };

    std::vector<AppModel> models;
    Platform::Image* imgIcon = nullptr;
    Platform::Text* txtDesc = nullptr;
    Platform::Text* txtNotice = nullptr;
    Platform::Vec2 showPos{};
    Platform::Vec2 hidePos{};
    Platform::Vec2 controlPos{};
    float durationMove = 1;
    float durationFade = 0.5f;
    float delayShowNext = 3;
    // Played on every tap, like every other button.
    std::string sfxTap = "tap";

    static void Fields(Platform::FieldList<KPMoreGames>& f) {
        f.Add("models", &KPMoreGames::models);
        f.Add("imgIcon", &KPMoreGames::imgIcon);
        f.Add("txtDesc", &KPMoreGames::txtDesc);
        f.Add("txtNotice", &KPMoreGames::txtNotice);
        f.Add("showPos", &KPMoreGames::showPos);
        f.Add("hidePos", &KPMoreGames::hidePos);
        f.Add("controlPos", &KPMoreGames::controlPos);
        f.Add("durationMove", &KPMoreGames::durationMove);
        f.Add("durationFade", &KPMoreGames::durationFade);
        f.Add("delayShowNext", &KPMoreGames::delayShowNext);
        f.Add("sfxTap", &KPMoreGames::sfxTap);
    }

    ~KPMoreGames() override;

    // The app presented now; none when the index is outside the list.
    const AppModel* CurModel() const;
    int CurModelIdx() const { return _curModelIdx; }
    bool IsMoving() const { return _bezier.has_value(); }

    // Hidden and inactive afterwards, with the next app scheduled. Returns the panel, for
    // Init(..).Show(true).
    KPMoreGames& Init(Zorvel::Core::ISceneStarter& sceneStarter);
    void Show(bool flag, std::function<void()> onDone = {});

    void OnPointerClick(const Platform::PointerEventData& ed) override;
    void Update(float dt) override;
    void OnDestroyed() override;

private:
    void Render();
    void RefreshDesc();
    void SetNextModel();
    void ScheduleAutoNext();
    void Shake();
    void SetAlpha(float alpha);
    void SetPos(Platform::Vec2 pos);
    bool IsGateUp();
    void OnChangeLang(std::string lang);
    void ReleaseLocale();

    Platform::RectTransform* _rt = nullptr;
    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    Zorvel::Tween::ZWiggle _wiggle;
    KivAnalyticsSystem* _analytics = nullptr;
    Zorvel::ZLocaleSystem* _locale = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    int _curModelIdx = 0;
    std::optional<Zorvel::Chrono::ObservableTimer> _delayer;
    std::optional<Zorvel::Tween::InterpolationFloat> _twFade;
};

}  // namespace Kiv::Pizza
