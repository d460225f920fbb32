#pragma once

#include "food/KivFoodGameStove.h"
#include "food/kitchen/KivKitchenPage.h"
#include "input/ZTappableSpriteRenderer.h"

namespace Kiv::Food::Kitchen {

// A stove that warms a pan: tap the knob and the burner glows until the pan is hot and steams; tap it
// again and it switches off. Switched off once hot, the page is done. The finger pulses on the knob
// whenever the knob is what to tap next.
class KivKitchenStovePage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenStovePage, KivKitchenPage)

    KivFoodGameStove* stove = nullptr;
    Zorvel::TwoDee::ZTappableSpriteRenderer* knob = nullptr;

    static void Fields(Platform::FieldList<KivKitchenStovePage>& f) {
        f.Add("stove", &KivKitchenStovePage::stove);
        f.Add("knob", &KivKitchenStovePage::knob);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // Whether the stove has been hot since the page was shown.
    bool WasHeated() const { return _wasHeated; }

private:
    void Toggle();
    void PointAtKnob();

    bool _wasHeated = false;
};

}  // namespace Kiv::Food::Kitchen
