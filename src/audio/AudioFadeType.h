#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Fields.h"

namespace Zorvel::Audio {

// Part of the audio vocabulary; volume changes take effect at once, nothing fades yet.
enum class AudioFadeType { In = 0, Out = 1, None = 2 };

}  // namespace Zorvel::Audio

template <>
struct Platform::EnumNames<Zorvel::Audio::AudioFadeType> {
    static constexpr std::array<std::string_view, 3> names{"In", "Out", "None"};
};
