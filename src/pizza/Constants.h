#pragma once

#include <string_view>

namespace Kiv::Pizza {

// The fixed names the pizza code shares. The sauce and decorating pages' ids are set on the pages in
// the scene, like every page id.
struct Constants {
    static constexpr std::string_view SceneMenu = "Menu";
    static constexpr std::string_view SceneGame = "Game";
    static constexpr std::string_view PageMixing = "mixing";
    static constexpr std::string_view PageShaping = "shaping";
    static constexpr std::string_view PageBaking = "baking";
    static constexpr std::string_view SfxTap = "tap";
};

}  // namespace Kiv::Pizza
