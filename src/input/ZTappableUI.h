#pragma once

#include "input/ZTappable.h"

namespace Platform {
class RectTransform;
}

namespace Zorvel::UI {

// A tappable UI element: the release is inside when it falls in its own rectangle.
class ZTappableUI : public TwoDee::ZTappable {
    PLATFORM_COMPONENT(ZTappableUI, TwoDee::ZTappable)

    void InitTappable(Platform::Camera* cam) override;
    Platform::RectTransform* Rt() const { return _rt; }

protected:
    void OnTap(const Platform::PointerEventData& ed) override;

    Platform::RectTransform* _rt = nullptr;
};

}  // namespace Zorvel::UI
