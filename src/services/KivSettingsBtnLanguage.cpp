/*
 * Turns a tap that ends inside the button into a flip of the observed selection, which drives the
 * check mark and the view's language choice.
 */
#include "services/KivSettingsBtnLanguage.h"

#include "platform/ui/Image.h"

namespace Kiv {

void KivSettingsBtnLanguage::InitBtnToggle(Platform::Camera* c, bool defaultState) {
    InitTappable(c);
    _isSelected = Zorvel::Generic::ZObservable<bool>(defaultState);
    // Sets the starting mark directly, without relying on Subscribe to report it.
    ShowCheck(defaultState);
    _isSelected.Subscribe({this, &KivSettingsBtnLanguage::ShowCheck});
    AddScaleListener(0.9f, 1);
    OnEndInside.Add([this](const Platform::PointerEventData&) { _isSelected.Next(!_isSelected.Value()); });
}

void KivSettingsBtnLanguage::ShowCheck(bool visible) {
    if (imgCheck) imgCheck->enabled = visible;
}

}  // namespace Kiv
