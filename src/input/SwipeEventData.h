#pragma once

#include <array>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/scene/Fields.h"

namespace Zorvel::UI {

enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

// One step of a swipe: the pointer's movement since its previous event and its screen position.
struct SwipeEventData {
    Platform::Vec2 Delta{};
    Platform::Vec2 Pos{};

    SwipeEventData() = default;
    SwipeEventData(Platform::Vec2 delta, Platform::Vec2 pos) : Delta(delta), Pos(pos) {}

    // Horizontal when the movement is mostly sideways; a tie is vertical.
    SwipeAxis Axis() const;
    // Horizontal: -1 to the left, 1 to the right. Vertical: 1 towards smaller y, -1 towards larger y.
    // 0 without movement along the axis.
    int Direction() const;
};

}  // namespace Zorvel::UI

template <>
struct Platform::EnumNames<Zorvel::UI::SwipeAxis> {
    static constexpr std::array<std::string_view, 2> names{"Horizontal", "Vertical"};
};
