#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Fields.h"

namespace Platform {

// How a renderer meets the sprite masks that cover it.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

template <>
struct EnumNames<SpriteMaskInteraction> {
    static constexpr std::array<std::string_view, 3> names{"None", "VisibleInsideMask", "VisibleOutsideMask"};
};

}  // namespace Platform
