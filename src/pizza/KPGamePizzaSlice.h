#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"

namespace Kiv::Pizza {

class KPGamePizzaSliceGroup;

// One cut line of the pizza. It draws itself along its length when sliced: its own copy of the group's
// fill material goes from nothing to the whole line. Hidden until then.
class KPGamePizzaSlice : public Platform::Component {
    PLATFORM_COMPONENT(KPGamePizzaSlice, Platform::Component)

    static constexpr std::string_view MatFillKey = "_Fill";

    static void Fields(Platform::FieldList<KPGamePizzaSlice>&) {}

    void InitSlice(KPGamePizzaSliceGroup& controller);
    // Shows the line and draws it in the group's durationSlice, after `delay` seconds.
    void Slice(float delay);
    void UpdateSlice(float dt);

    // How much of the line is drawn, 0 to 1.
    float Fill() const;
    bool IsSlicing() const { return _twSlice.has_value(); }

private:
    void SetFill(float fill);

    KPGamePizzaSliceGroup* _controller = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;
    std::shared_ptr<Platform::Material> _mat;
    std::optional<Zorvel::Tween::InterpolationFloat> _twSlice;
};

}  // namespace Kiv::Pizza
