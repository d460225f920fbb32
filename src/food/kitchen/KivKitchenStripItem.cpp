/*
 * Forwards an item's tap to the strip it was initialised with; in another kind of scroll snap the
 * cast gives null and the tap is dropped.
 */
#include "food/kitchen/KivKitchenStripItem.h"

#include "food/kitchen/KivKitchenStrip.h"

namespace Kiv::Food::Kitchen {

void KivKitchenStripItem::InitItem(KivHudScrollSnap* gc) {
    KivHudScrollItemBase::InitItem(gc);
    _strip = dynamic_cast<KivKitchenStrip*>(gc);
}

void KivKitchenStripItem::OnTap() {
    if (_strip) _strip->OnTapItem.Raise(*this);
}

}  // namespace Kiv::Food::Kitchen
