#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Kiv::Pizza {

// A chosen flavour's little picture, cloned under the bowl: it flies in along a curve and stays in the
// bowl until stirring fades it. It moves itself, every frame.
class KPGameBowlFlavor : public Platform::Component {
    PLATFORM_COMPONENT(KPGameBowlFlavor, Platform::Component)

    Platform::SpriteRenderer* sr = nullptr;

    static void Fields(Platform::FieldList<KPGameBowlFlavor>& f) { f.Add("sr", &KPGameBowlFlavor::sr); }

    const std::string& Id() const { return _id; }

    // Jumps to initPos and flies to toPos; onDone when it lands.
    void Init(std::string id, std::shared_ptr<Platform::Sprite> sprite, Platform::Vec2 initPos,
              Platform::Vec2 toPos, std::function<void()> onDone = {});
    // Fades by dt, kept within 0 ... 1.
    void ReduceAlpha(float dt);
    bool IsFlying() const { return _twMove.has_value(); }

    void Update(float dt) override;

private:
    std::string _id;
    std::optional<Zorvel::Tween::InterpolationFloat> _twMove;
};

}  // namespace Kiv::Pizza
