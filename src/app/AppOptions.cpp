/*
 * Turns the command line into an AppOptions in two passes: a loop takes the arguments one by one,
 * then checks compare the options with each other. Number texts go through small parsers that
 * accept only a whole match and report failure as false, while the caller words the error. Parsing
 * stops at the first problem with one message in `error`. FrameLimit later derives the run's
 * length from the mode and frame count settled here.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace PizzaApp {
namespace {

// The whole text must be digits: "12x" stops at the x and fails, and so do an empty text, a sign,
// a leading space and a number too big for 64 bits. `out` may be changed even on failure, as with
// "0", so callers parse into a local.
bool ParseCount(const std::string& text, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// Splits at the first x: "1920x1080" gives 1920 and 1080, while "1920x1080x2" fails because
// "1080x2" is not a number. Width and height are written only when both are good.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t w = 0, h = 0;
    if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h)) return false;
    // Tested while still 64 bits wide, so the casts to int below cannot lose anything.
    if (w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Unlike a count, 0 is a valid seed. The 32-bit type sets the upper bound: 4294967296 is out of
// range and fails.
bool ParseSeed(const std::string& text, std::uint32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// An asked-for count wins in every mode. Without one, an offscreen or headless run gets 300
// frames, which is 5 seconds at 1/60 s each, and a window gets no limit.
std::optional<std::uint64_t> AppOptions::FrameLimit() const {
    if (frames) return frames;
    if (mode != DisplayMode::Window) return DefaultUnattendedFrames;
    return std::nullopt;
}

// Options are stored as they are met, so after a false return `out` may be partly filled. When an
// option is repeated the last value wins. Help does not end the parsing, so a mistake after it
// still fails.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    bool headless = false, offscreen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index past the value, so it is not read again as an option. A
        // following "--" word counts as a missing value: "--scene --headless" reports that --scene
        // needs one. A single dash passes, so "--seed -5" gets as far as ParseSeed, which refuses
        // it.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--offscreen") {
            offscreen = true;
        } else if (arg == "--scene") {
            if (!value(out.scene)) return false;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (arg == "--autoplay") {
            if (!value(out.autoplay)) return false;
        } else if (arg == "--shots") {
            if (!value(out.shotsDir)) return false;
        } else if (arg == "--size") {
            if (!value(text)) return false;
            if (!ParseSize(text, out.width, out.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, like 1920x1080, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(text)) return false;
            std::uint64_t n = 0;
            if (!ParseCount(text, n)) {
                error = "--frames wants a whole number above 0, not \"" + text + "\"";
                return false;
            }
            // Set only after a good parse, since a filled optional means the user asked for a
            // count.
            out.frames = n;
        } else if (arg == "--games") {
            if (!value(text)) return false;
            std::uint64_t n = 0;
            if (!ParseCount(text, n)) {
                error = "--games wants a whole number above 0, not \"" + text + "\"";
                return false;
            }
            out.games = n;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            std::uint32_t seed = 0;
            if (!ParseSeed(text, seed)) {
                error = "--seed wants a whole number from 0 to 4294967295, not \"" + text + "\"";
                return false;
            }
            out.seed = seed;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    // These checks wait until all arguments are read, so the order in which options were given
    // does not matter.
    if (headless && offscreen) {
        error = "--headless and --offscreen exclude each other";
        return false;
    }
    // Replaces whatever mode `out` held before, so the checks below test the flags or `out`
    // itself.
    out.mode = headless ? DisplayMode::Headless : offscreen ? DisplayMode::Offscreen : DisplayMode::Window;
    if (headless && !out.screenshot.empty()) {
        error = "--screenshot needs drawing: use --offscreen (or a window) instead of --headless";
        return false;
    }
    if (!out.shotsDir.empty() && (out.autoplay.empty() || headless)) {
        error = "--shots needs --autoplay and drawing (a window or --offscreen)";
        return false;
    }
    // Also catches --games without any --autoplay, as the empty name differs from "soak".
    if (out.games && out.autoplay != "soak") {
        error = "--games needs --autoplay soak";
        return false;
    }
    return true;
}

// The frame count comes from the constant, but the 1280x720 default is typed by hand and must
// change together with the one in AppOptions.
std::string UsageText() {
    return "Usage: pizza [options]\n"
           "A pizza cooking game for young children.\n"
           "\n"
           "  --scene NAME       first scene (assets/scenes/NAME.json); default: the intro scene\n"
           "  --data-dir DIR     folder for settings and other saved data (default: the per-user folder,\n"
           "                     or PIZZA_DATA_DIR when set)\n"
           "  --size WxH         window or picture size in pixels (default 1280x720)\n"
           "  --offscreen        draw for real but show no window (for screenshots)\n"
           "  --headless         no window, no drawing, no sound device\n"
           "  --frames N         stop after N frames; offscreen and headless runs use 1/60 s frames and\n"
           "                     stop after " +
           std::to_string(AppOptions::DefaultUnattendedFrames) +
           " frames unless told otherwise\n"
           "  --screenshot FILE  save the last frame as a PNG picture\n"
           "  --autoplay NAME    play the script NAME (\"menu\"; \"game\": a game from the menu;\n"
           "                     \"idle\": the game left untouched for five minutes on every page;\n"
           "                     \"soak\": many games in a row; \"widgets\"; or \"kitchen\": the\n"
           "                     showroom of the kitchen tools) with injected taps and\n"
           "                     drags, in a fresh data folder unless --data-dir names one; exits 3\n"
           "                     when a step does not happen\n"
           "  --shots DIR        with --autoplay: save a screenshot at each named step into DIR\n"
           "  --games N          with --autoplay soak: play N games in a row with random taps and drags\n"
           "                     between the steps (default 1000 headless, 50 otherwise)\n"
           "  --seed S           seed of the game's random choices and the soak's random input, so that\n"
           "                     a run can be played again alike (default: a new one each run)\n"
           "  --help             this text\n";
}

}  // namespace PizzaApp
