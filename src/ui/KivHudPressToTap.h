#pragma once

#include <optional>
#include <string>

#include "engine/CallbackList.h"
#include "engine/ObservableTimer.h"
#include "platform/events/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::Core {
class ISceneStarter;
}

namespace Kiv {

// A hold-to-activate button: a press starts a countdown of `durationPress` seconds that reports its
// progress; holding to its end raises OnTap. Letting go, or sliding the finger off the button, resets it
// (OnReset) before the end, and then nothing is tapped. Its owner calls InitPress once and UpdatePress
// every frame.
class KivHudPressToTap : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IPointerExitHandler {
    PLATFORM_COMPONENT(KivHudPressToTap, Platform::Component)

    CallbackList<> OnTap;
    CallbackList<> OnReset;
    // The countdown's progress, 0 to 1.
    CallbackList<float> Progress;
    float durationPress = 1;
    float scaleStart = 1;  // while held
    float scaleEnd = 1;    // after the release
    std::string sfxPress;  // plays while held

    static void Fields(Platform::FieldList<KivHudPressToTap>& f) {
        f.Add("durationPress", &KivHudPressToTap::durationPress);
        f.Add("scaleStart", &KivHudPressToTap::scaleStart);
        f.Add("scaleEnd", &KivHudPressToTap::scaleEnd);
        f.Add("sfxPress", &KivHudPressToTap::sfxPress);
    }

    virtual void InitPress(Zorvel::Core::ISceneStarter& sceneStarter);
    void UpdatePress(float dt);
    void Reset();
    bool IsHeld() const { return _timer.has_value(); }

    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;
    void OnPointerExit(const Platform::PointerEventData& ed) override;

private:
    void SetScale(float scale);

    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    std::optional<Zorvel::Chrono::ObservableTimer> _timer;
};

}  // namespace Kiv
