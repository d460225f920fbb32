#pragma once

#include <optional>
#include <string>

#include "engine/CallbackList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class SpriteRenderer;
}

namespace Kiv::Pizza {

class KPMenuController;

// A picture of the menu that flies in from an edge of the screen: it starts just past a viewport
// anchor, on the side where it lands, and follows a quadratic curve to the place the scene gives it,
// where it lands with a particle and a sound.
class KPMenuObjectAnimShow : public Platform::Component {
    PLATFORM_COMPONENT(KPMenuObjectAnimShow, Platform::Component)

    // Raised when the picture has landed.
    CallbackList<> OnDone;

    float delay = 0;
    float duration = 0.6f;
    // Offset of the curve's control point from the middle of the flight.
    Platform::Vec2 controlPoint{};
    std::string particle;
    // Viewport point (0..1 on each axis) where the flight starts.
    Platform::Vec2 screenAnchor{0.5f, 0.5f};
    std::string sfxDone;
    // Sound when the flight starts (after the delay); none when empty.
    std::string sfxStart;

    static void Fields(Platform::FieldList<KPMenuObjectAnimShow>& f) {
        f.Add("delay", &KPMenuObjectAnimShow::delay);
        f.Add("duration", &KPMenuObjectAnimShow::duration);
        f.Add("controlPoint", &KPMenuObjectAnimShow::controlPoint);
        f.Add("particle", &KPMenuObjectAnimShow::particle);
        f.Add("screenAnchor", &KPMenuObjectAnimShow::screenAnchor);
        f.Add("sfxDone", &KPMenuObjectAnimShow::sfxDone);
        f.Add("sfxStart", &KPMenuObjectAnimShow::sfxStart);
    }

    // Computes the flight once, puts the picture at its start and starts the flight.
    void InitAnim(KPMenuController& controller);
    void UpdateAnim(float dt);

    bool IsFlying() const { return _tw.has_value(); }
    Platform::Vec2 StartPoint() const { return _start; }
    Platform::Vec2 LandingPoint() const { return _landing; }

private:
    void Place(float t);
    void Land();

    KPMenuController* _controller = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _tw;
    Platform::Vec2 _start{};
    Platform::Vec2 _landing{};
    Platform::Vec2 _control{};
};

}  // namespace Kiv::Pizza
