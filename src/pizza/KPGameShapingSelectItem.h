#pragma once

#include <string>

#include "input/ZTappableSpriteRenderer.h"

namespace Kiv::Pizza {

class KPGameShapingSelect;

// A shape button on the tray: it shrinks a little while pressed and, released over itself, asks the
// tray to choose its shape.
class KPGameShapingSelectItem : public Zorvel::TwoDee::ZTappableSpriteRenderer {
    PLATFORM_COMPONENT(KPGameShapingSelectItem, Zorvel::TwoDee::ZTappableSpriteRenderer)

    std::string id;

    static void Fields(Platform::FieldList<KPGameShapingSelectItem>& f) {
        f.Add("id", &KPGameShapingSelectItem::id);
    }

    void InitSelectItem(KPGameShapingSelect& controller);

private:
    KPGameShapingSelect* _controller = nullptr;
};

}  // namespace Kiv::Pizza
