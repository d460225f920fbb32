/*
 * Settles a release by testing its screen point against the RectTransform cached by InitTappable;
 * without that transform every release counts as outside.
 */
#include "input/ZTappableUI.h"

#include "input/ScreenRect.h"
#include "platform/scene/RectTransform.h"

namespace Zorvel::UI {

void ZTappableUI::InitTappable(Platform::Camera* cam) {
    ZTappable::InitTappable(cam);
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
}

void ZTappableUI::OnTap(const Platform::PointerEventData& ed) {
    if (_rt && ScreenPointInRect(*_rt, ed.position, _camera)) {
        OnEndInside.Raise(ed);
    } else {
        OnEndOutside.Raise(ed);
    }
}

}  // namespace Zorvel::UI
