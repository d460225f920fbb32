#include "app/autoplay/SoakSteps.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"
#include "pizza/KPGameController.h"
#include "platform/app/SdlBackend.h"
#include "platform/events/EventSystem.h"
#include "platform/resources/Texture.h"
#include "platform/scene/SceneObject.h"
#include "services/KivSceneLoader.h"

namespace PizzaApp::Autoplay {

namespace {

using Platform::Vec2;

constexpr int PlaceTries = 40;
// A place is free when nothing takes a press there nor this far around it (pixels), so that a tool
// moving in before the press is dispatched is not grabbed either.
constexpr float FreeRadius = 24;
// A picture whose every sampled pixel is this close to the first is one flat colour.
constexpr int FlatTolerance = 3;
constexpr int SampleStep = 7;

bool IsFree(Session& s, Vec2 at) {
    Platform::PointerRaycaster& ray = s.Events().Raycaster();
    if (ray.Raycast(at)) return false;
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * 0.785398f;
        if (ray.Raycast(at + Vec2(std::cos(angle), std::sin(angle)) * FreeRadius)) return false;
    }
    return true;
}

// Empty when nothing covers the picture: no scene change and no page change under way.
std::string Uncovered(Session& s) {
    auto* loader = s.System<Kiv::KivSceneLoader>();
    if (loader && loader->Object().IsActiveInHierarchy()) return "the scene loader covers the game";
    Kiv::Pizza::KPGameController* gc = Controller(s);
    if (gc && gc->IsTransitionRunning()) return "the page change is still fading";
    return {};
}

// Empty when the picture has more than one colour; else the colour.
std::string FlatColour(const Platform::Texture& picture) {
    const std::vector<std::uint8_t>& px = picture.Pixels();
    if (px.size() < 4) return "no picture";
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * SampleStep)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(px[i + c]) - int(px[c])) > FlatTolerance) return {};
    // Appended rather than added to a literal, which GCC 12 warns of wrongly in a release build.
    std::string colour = "(";
    colour.append(std::to_string(px[0])).append(", ").append(std::to_string(px[1])).append(", ");
    return colour.append(std::to_string(px[2])).append(")");
}

}  // namespace

void SoakFinger::Start(Session& s, std::uint32_t seed, bool drag, SoakTally& tally) {
    if (down_) return;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(1, static_cast<float>(s.World().ScreenWidth() - 1));
    std::uniform_real_distribution<float> y(1, static_cast<float>(s.World().ScreenHeight() - 1));
    std::optional<Vec2> at;
    for (int i = 0; i < PlaceTries && !at; ++i)
        if (Vec2 p(x(random), y(random)); IsFree(s, p)) at = p;
    if (!at) {
        ++tally.noFreePlace;
        return;
    }
    path_ = {*at};
    seconds_ = 0;
    if (drag) {
        int points = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < points; ++i) path_.push_back({x(random), y(random)});
        seconds_ = std::uniform_real_distribution<float>(0.15f, 0.8f)(random);
        ++tally.drags;
    } else {
        ++tally.taps;
    }
    time_ = 0;
    at_ = *at;
    down_ = true;
    s.Events().InjectPress(PointerId, at_);
}

void SoakFinger::Frame(Session& s) {
    if (!down_) return;
    time_ += s.World().DeltaTime();
    if (path_.size() > 1) {
        float u = seconds_ > 0 ? std::min(time_ / seconds_, 1.f) * static_cast<float>(path_.size() - 1) : 0;
        auto i = std::min(static_cast<std::size_t>(u), path_.size() - 2);
        at_ = Vec2::Lerp(path_[i], path_[i + 1], u - static_cast<float>(i));
        s.Events().InjectMove(PointerId, at_);
    }
    // A tap is let go a frame after it went down, a drag at the end of its way.
    if (time_ > seconds_) Lift(s);
}

void SoakFinger::Lift(Session& s) {
    if (!down_) return;
    s.Events().InjectRelease(PointerId, at_);
    down_ = false;
}

Step SoakPoke(const std::string& name, std::uint32_t seed, bool drag, std::shared_ptr<SoakFinger> finger,
              std::shared_ptr<SoakTally> tally) {
    return {name,
            [seed, drag, finger, tally](Session& s) -> std::string {
                finger->Start(s, seed, drag, *tally);
                return {};
            },
            nullptr, 1, ""};
}

Step SoakLook(const std::string& name, const std::string& shot, const std::string& shotsDir,
              std::shared_ptr<SoakTally> tally) {
    return {name, nullptr,
            [shot, shotsDir, tally](Session& s) -> std::string {
                Platform::SdlBackend* backend = s.Backend();
                if (!backend) return {};
                if (!Uncovered(s).empty()) {
                    ++tally->coveredLooks;
                    return {};
                }
                // The frame as it stands, drawn once more without letting time pass.
                backend->CaptureNextFrame();
                s.World().Step(0);
                const auto& picture = backend->CapturedFrame();
                if (!picture) return "no frame was captured";
                std::string flat = FlatColour(*picture);
                if (flat.empty()) {
                    ++tally->looks;
                    return {};
                }
                std::string kept;
                if (!shotsDir.empty()) {
                    std::filesystem::path file = std::filesystem::path(shotsDir) / ("flat-" + shot + ".png");
                    std::string error;
                    if (picture->SavePng(file, error)) kept = " (kept as " + file.string() + ")";
                }
                return "the picture is one flat colour " + flat + kept;
            },
            5, shot};
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace PizzaApp::Autoplay
