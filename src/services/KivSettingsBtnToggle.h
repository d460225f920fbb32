#pragma once

#include <memory>

#include "engine/ZObservable.h"
#include "input/ZTappableUI.h"
#include "platform/resources/Sprite.h"

namespace Platform {
class Image;
}

namespace Kiv {

// An on/off switch of the settings panel: a tap flips IsOn and the button shows sprOn or sprOff.
class KivSettingsBtnToggle : public Zorvel::UI::ZTappableUI {
    PLATFORM_COMPONENT(KivSettingsBtnToggle, Zorvel::UI::ZTappableUI)

    std::shared_ptr<Platform::Sprite> sprOn;
    std::shared_ptr<Platform::Sprite> sprOff;

    static void Fields(Platform::FieldList<KivSettingsBtnToggle>& f) {
        f.Add("sprOn", &KivSettingsBtnToggle::sprOn);
        f.Add("sprOff", &KivSettingsBtnToggle::sprOff);
    }

    Zorvel::Generic::ZObservable<bool>& IsOn() { return _isOn; }
    const Zorvel::Generic::ZObservable<bool>& IsOn() const { return _isOn; }

    void InitBtnToggle(Platform::Camera* c, bool defaultState);
    void Refresh();

private:
    Zorvel::Generic::ZObservable<bool> _isOn;
    Platform::Image* _img = nullptr;
};

}  // namespace Kiv
