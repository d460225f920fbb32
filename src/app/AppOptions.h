#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PizzaApp {

enum class DisplayMode { Window, Offscreen, Headless };

// What the `pizza` program was asked to do on its command line.
struct AppOptions {
    std::string scene;  // empty: the intro scene, or the gallery while the game has none
    std::string dataDir;
    DisplayMode mode = DisplayMode::Window;
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> frames;
    std::string screenshot;
    std::string autoplay;                // a script of the automatic player
    std::string shotsDir;                // where the automatic player saves a screenshot at each named step
    std::optional<std::uint64_t> games;  // how many games the soak plays
    std::optional<std::uint32_t> seed;   // of the game's random source (and the soak's random input)
    bool help = false;

    // Without a window nothing would ever stop the program, so such runs have a length.
    static constexpr std::uint64_t DefaultUnattendedFrames = 300;
    std::optional<std::uint64_t> FrameLimit() const;
    bool FixedFrameTime() const { return mode != DisplayMode::Window; }
};

// Reads the arguments after the program name. False, with one line saying what is wrong, for an unknown
// option, a missing or bad value, or options that contradict each other.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);
std::string UsageText();

}  // namespace PizzaApp
