#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class RectTransform;
}
namespace Zorvel {
class ZLocaleSystem;
}
namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::Core {
class ISceneStarter;
}

namespace Kiv {

// A ready-made confirmation pop-up: a UI panel with a question in the player's language and a yes and a
// no button, that slides in and out along a curve. Typical use: Reset(), Yes(...), No(...), Show(true);
// the answers hide it with Show(false) when they want it gone. Its owner calls UpdatePopUp every frame.
// Answers count only while the pop-up stands still and is shown, so a second tap while it slides away
// does not answer again.
class KivUIPopConfirm : public Platform::Component {
    PLATFORM_COMPONENT(KivUIPopConfirm, Platform::Component)

    Platform::Text* txtContent = nullptr;
    Platform::Button* btnYes = nullptr;
    Platform::Button* btnNo = nullptr;
    // The panel's anchored position when shown and when hidden.
    Platform::Vec2 showPos{};
    Platform::Vec2 hidePos{};
    float durationShow = 0.5f;
    std::string locTextId = "confirm_second_ingred";
    std::string sfxYes = "tap";
    std::string sfxNo = "tap";

    static void Fields(Platform::FieldList<KivUIPopConfirm>& f) {
        f.Add("txtContent", &KivUIPopConfirm::txtContent);
        f.Add("btnYes", &KivUIPopConfirm::btnYes);
        f.Add("btnNo", &KivUIPopConfirm::btnNo);
        f.Add("showPos", &KivUIPopConfirm::showPos);
        f.Add("hidePos", &KivUIPopConfirm::hidePos);
        f.Add("durationShow", &KivUIPopConfirm::durationShow);
        f.Add("locTextId", &KivUIPopConfirm::locTextId);
        f.Add("sfxYes", &KivUIPopConfirm::sfxYes);
        f.Add("sfxNo", &KivUIPopConfirm::sfxNo);
    }

    ~KivUIPopConfirm() override;

    KivUIPopConfirm& Init(Zorvel::Core::ISceneStarter& sceneStarter);
    // Each adds a click handler that plays the button's sound and then calls onTap; handlers add up
    // until Reset().
    KivUIPopConfirm& Yes(std::function<void()> onTap);
    KivUIPopConfirm& No(std::function<void()> onTap);
    KivUIPopConfirm& Reset();
    KivUIPopConfirm& Show(bool flag, std::function<void()> onDone = {});
    void UpdatePopUp(float dt);

    bool IsSliding() const { return _twMove.has_value(); }
    // Shown, or on its way in.
    bool IsShowing() const { return _shown; }

    void OnDestroyed() override { ReleaseLocale(); }

private:
    void AddAnswer(Platform::Button* button, const std::string& sfx, std::function<void()> onTap);
    bool TakesAnswers() const;
    void SetPos(Platform::Vec2 pos);
    void RefreshText();
    void OnChangeLang(std::string lang);
    void ReleaseLocale();

    Platform::RectTransform* _rt = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _twMove;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::ZLocaleSystem* _locale = nullptr;
    bool _shown = false;
};

}  // namespace Kiv
