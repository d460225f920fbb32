#pragma once

#include <optional>

#include "tween/ZTweenFactory.h"
#include "ui/KivHudCarouselItemBase.h"

namespace Kiv {

// A picture of the widgets scene's carousel: a tap makes it bounce.
class KivWidgetsCarouselItem : public KivHudCarouselItemBase {
    PLATFORM_COMPONENT(KivWidgetsCarouselItem, KivHudCarouselItemBase)

    void OnTap() override;
    void UpdateItem(float dt) override;
    bool IsBouncing() const { return _twPulse.has_value(); }

private:
    std::optional<Zorvel::Tween::ZTweenFactory::Vec2Sequence> _twPulse;
};

}  // namespace Kiv
