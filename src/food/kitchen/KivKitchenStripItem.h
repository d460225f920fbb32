#pragma once

#include "ui/KivHudScrollItemBase.h"

namespace Kiv::Food::Kitchen {

class KivKitchenStrip;

// One choice on the showroom's strip; a tap is handed to the strip.
class KivKitchenStripItem : public KivHudScrollItemBase {
    PLATFORM_COMPONENT(KivKitchenStripItem, KivHudScrollItemBase)

    void InitItem(KivHudScrollSnap* gc) override;
    void OnTap() override;

private:
    KivKitchenStrip* _strip = nullptr;
};

}  // namespace Kiv::Food::Kitchen
