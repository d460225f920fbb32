/*
 * Flips the observed state on a tap and picks the sprite from it.
 */
#include "services/KivSettingsBtnToggle.h"

#include "platform/ui/Image.h"

namespace Kiv {

void KivSettingsBtnToggle::InitBtnToggle(Platform::Camera* c, bool defaultState) {
    InitTappable(c);
    _img = GetComponent<Platform::Image>();
    _isOn = Zorvel::Generic::ZObservable<bool>(defaultState);
    AddScaleListener(0.9f, 1);
    OnEndInside.Add([this](const Platform::PointerEventData&) {
        _isOn.Next(!_isOn.Value());
        // Only taps refresh the sprite; code that calls IsOn().Next() itself must call Refresh()
        // too.
        Refresh();
    });
    Refresh();
}

void KivSettingsBtnToggle::Refresh() {
    if (_img) _img->sprite = _isOn.Value() ? sprOn : sprOff;
}

}  // namespace Kiv
