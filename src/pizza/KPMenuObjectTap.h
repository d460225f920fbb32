#pragma once

#include <optional>
#include <string>

#include "input/ZTappableSpriteRenderer.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "tween/ZSmoothPingPong.h"

namespace Kiv::Pizza {

class KPMenuController;

// A picture of the menu that answers a child's poke once it has landed: a quick wiggle about its own
// tilt and a sound of the kit. It takes only presses that land on it; the play button is drawn above
// every picture, so a press on the play button is never taken.
class KPMenuObjectTap : public Zorvel::TwoDee::ZTappableSpriteRenderer {
    PLATFORM_COMPONENT(KPMenuObjectTap, Zorvel::TwoDee::ZTappableSpriteRenderer)

    // The fly-in that brings the picture in; it answers from its landing on (at once when none).
    KPMenuObjectAnimShow* animShow = nullptr;
    std::string sfxTap = "pop";
    // Degrees either way of the picture's own tilt.
    float angle = 8;

    static void Fields(Platform::FieldList<KPMenuObjectTap>& f) {
        f.Add("animShow", &KPMenuObjectTap::animShow);
        f.Add("sfxTap", &KPMenuObjectTap::sfxTap);
        f.Add("angle", &KPMenuObjectTap::angle);
    }

    void InitTap(KPMenuController& controller);
    void UpdateTap(float dt);

    bool IsAnswering() const { return !Disabled; }
    bool IsWiggling() const { return _wiggle.has_value(); }

private:
    void Listen();
    void Answer();

    KPMenuController* _controller = nullptr;
    std::optional<Zorvel::Tween::ZSmoothPingPong> _wiggle;
    float _tilt = 0;
};

}  // namespace Kiv::Pizza
