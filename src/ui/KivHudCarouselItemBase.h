#pragma once

#include <optional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Kiv {

class KivHudCarousel;

// One picture of a carousel. What a tap on it does is for each kind of item to say (OnTap); by default
// the item follows the finger sideways and glides to its slot when let go.
class KivHudCarouselItemBase : public Platform::Component {
    PLATFORM_COMPONENT(KivHudCarouselItemBase, Platform::Component)

    std::string id;
    // The renderer whose bounds take the taps.
    Platform::SpriteRenderer* boundRenderer = nullptr;

    static void Fields(Platform::FieldList<KivHudCarouselItemBase>& f) {
        f.Add("id", &KivHudCarouselItemBase::id);
        f.Add("boundRenderer", &KivHudCarouselItemBase::boundRenderer);
    }

    // World position.
    Platform::Vec2 Position() const;
    void SetPosition(Platform::Vec2 position);
    bool IsSnapping() const { return _twSnap.has_value(); }
    // Where the last snap goes (world x).
    float LastPosX() const { return _lastPosX; }
    KivHudCarousel* Controller() const { return _controller; }
    // Whether the bound renderer covers the world point.
    bool Contains(Platform::Vec2 worldPoint) const;

    virtual void OnTap() = 0;
    virtual void OnFocus(bool isInside);
    virtual void OnDrag(float deltaX);
    // Glides to world x over `duration` seconds; at once when the duration is none.
    virtual void SnapTo(float x, float duration);
    virtual void InitItem(KivHudCarousel& controller);
    virtual void UpdateItem(float dt);

protected:
    KivHudCarousel* _controller = nullptr;
    float _lastPosX = 0;
    std::optional<Zorvel::Tween::InterpolationFloat> _twSnap;
};

}  // namespace Kiv
