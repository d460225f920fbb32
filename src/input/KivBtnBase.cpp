/*
 * Prepares tapping with the camera, then adds the press scale and the release callback.
 */
#include "input/KivBtnBase.h"

namespace Kiv {

void KivBtnBase::InitBtn(Platform::Camera* c, Callback<> onTap) {
    InitTappable(c);
    AddScaleListener(0.95f, 1);
    OnEndInside.Add([onTap](const Platform::PointerEventData&) { onTap(); });
}

}  // namespace Kiv
