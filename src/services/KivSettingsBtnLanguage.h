#pragma once

#include <string>

#include "engine/ZObservable.h"
#include "input/ZTappableUI.h"
#include "platform/ui/Image.h"

namespace Kiv {

// A language button of the settings panel: a tap flips IsSelected, and the check mark shows exactly
// while it is selected.
class KivSettingsBtnLanguage : public Zorvel::UI::ZTappableUI {
    PLATFORM_COMPONENT(KivSettingsBtnLanguage, Zorvel::UI::ZTappableUI)

    // The language code the button stands for.
    std::string id;
    Platform::Image* imgCheck = nullptr;

    static void Fields(Platform::FieldList<KivSettingsBtnLanguage>& f) {
        f.Add("id", &KivSettingsBtnLanguage::id);
        f.Add("imgCheck", &KivSettingsBtnLanguage::imgCheck);
    }

    Zorvel::Generic::ZObservable<bool>& IsSelected() { return _isSelected; }
    const Zorvel::Generic::ZObservable<bool>& IsSelected() const { return _isSelected; }

    void InitBtnToggle(Platform::Camera* c, bool defaultState);

private:
    void ShowCheck(bool visible);

    Zorvel::Generic::ZObservable<bool> _isSelected;
};

}  // namespace Kiv
