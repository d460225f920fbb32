#pragma once

#include "input/ZTappableUI.h"

namespace Kiv {

// One key of the grown-up check's keypad: a round button showing the numeral `digit` (a text in the
// scene). The check wires its taps.
class KivParentalGateKey : public Zorvel::UI::ZTappableUI {
    PLATFORM_COMPONENT(KivParentalGateKey, Zorvel::UI::ZTappableUI)

    int digit = 0;

    static void Fields(Platform::FieldList<KivParentalGateKey>& f) {
        f.Add("digit", &KivParentalGateKey::digit);
    }
};

}  // namespace Kiv
