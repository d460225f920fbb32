#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "tween/InterpolationFloat.h"

namespace Kiv {

class KivHudBulletContainer;

// One bullet of a bullet row: an empty shape with a filled picture over it that fades in when the bullet
// fills and out when it empties.
class KivHudBullet : public Platform::Component {
    PLATFORM_COMPONENT(KivHudBullet, Platform::Component)

    Platform::Image* imgFilled = nullptr;

    static void Fields(Platform::FieldList<KivHudBullet>& f) { f.Add("imgFilled", &KivHudBullet::imgFilled); }

    KivHudBullet& Init(KivHudBulletContainer& container);
    // Shows or hides the bullet; a hidden bullet is also emptied.
    KivHudBullet& Show(bool flag);
    KivHudBullet& Fill(bool flag, float duration);
    // Empty at once, with no fade.
    KivHudBullet& Clear();
    void UpdateBullet(float dt);

    // Filled, or filling.
    bool IsFilled() const { return _filled; }
    bool IsFading() const { return _twFill.has_value(); }

private:
    void SetAlpha(float alpha);

    KivHudBulletContainer* _container = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _twFill;
    bool _filled = false;
};

}  // namespace Kiv
