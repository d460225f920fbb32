#pragma once

#include <string>

#include "engine/CallbackList.h"
#include "input/ZTappableUI.h"
#include "tween/ZWiggle.h"

namespace Kiv {

// The rate-us button: it wobbles now and then to draw attention and, when tapped, opens the app's page
// in the platform's store. Pressing stops the wobble at once; every release starts it again.
class KivHudRateUs : public Zorvel::UI::ZTappableUI {
    PLATFORM_COMPONENT(KivHudRateUs, Zorvel::UI::ZTappableUI)

    // Raised with the address just before it is opened.
    CallbackList<std::string> OnOpen;
    // Degrees either way.
    float shakeRotation = 5;
    // Played on every tap, like every other button.
    std::string sfxTap = "tap";

    static void Fields(Platform::FieldList<KivHudRateUs>& f) {
        f.Add("shakeRotation", &KivHudRateUs::shakeRotation);
        f.Add("sfxTap", &KivHudRateUs::sfxTap);
    }

    void InitTappable(Platform::Camera* c) override;
    void Shake();
    // The owner calls this every frame.
    void UpdateBtn(float dt);

    bool IsWobbling() const { return _wiggle.IsRunning(); }

private:
    void Open();
    void PlayTapSound();

    Zorvel::Tween::ZWiggle _wiggle;
};

}  // namespace Kiv
