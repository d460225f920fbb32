#pragma once

#include "input/ZTappableUI.h"

namespace Kiv {

// The plain press-and-release UI button: it shrinks a little while pressed and calls back when released
// over itself.
class KivBtnBase : public Zorvel::UI::ZTappableUI {
    PLATFORM_COMPONENT(KivBtnBase, Zorvel::UI::ZTappableUI)

    virtual void InitBtn(Platform::Camera* c, Callback<> onTap);
};

}  // namespace Kiv
