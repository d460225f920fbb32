#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "tween/ZTweenFactory.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Kiv::Food {

// One topping in a topping strip: it shows the topping's picture and hands out its variants in turn.
class KivFoodGameScrollToppingItem : public Platform::Component {
    PLATFORM_COMPONENT(KivFoodGameScrollToppingItem, Platform::Component)

    void InitItem(const std::shared_ptr<Platform::Sprite>& thumb,
                  const std::vector<std::shared_ptr<Platform::Sprite>>& contents);
    // The variant the next pull places.
    std::shared_ptr<Platform::Sprite> SpriteImg() const;
    // Back in the strip with the next variant, with a pulse.
    void Respawn();
    void UpdateItem(float dt);

    Platform::SpriteRenderer* Renderer() const { return _renderer; }
    int CurContentIdx() const { return _curContentIdx; }
    bool IsPulsing() const { return _tw.has_value(); }

private:
    Platform::SpriteRenderer* _renderer = nullptr;
    std::optional<Zorvel::Tween::ZTweenFactory::Vec2Sequence> _tw;
    int _curContentIdx = 0;
    std::vector<std::shared_ptr<Platform::Sprite>> _contents;
    Platform::Vec2 _restScale{1, 1};
    bool _pulseDone = false;
};

}  // namespace Kiv::Food
