// A frame of the kitchen showroom with every tool busy at once - the dough being stirred, the stove hot
// and steaming, the peel fetching the dough, the grater rubbing over its pizza, bites jittering the
// pizza, the strip gliding between its groups, the buttons shaking and the finger gliding and pulsing -
// against the runtime's bare frame (a camera and nothing else). The update is measured headless, the
// drawing offscreen (waiting for the frame to finish), each beside its bare counterpart in the same run.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/PizzaProgram.h"
#include "app/RegisterAll.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/KivFoodGameStirableBase.h"
#include "food/KivFoodGameStove.h"
#include "food/kitchen/KivKitchenButtonsPage.h"
#include "food/kitchen/KivKitchenPage.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "food/kitchen/KivKitchenStrip.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "support/BareWorld.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using namespace Kiv::Food;

constexpr float Dt = 1.f / 60;
constexpr int Width = 1280, Height = 720;

// Every page shown at once and every tool set going; Nudge keeps them going frame after frame.
class BusyKitchen {
public:
    explicit BusyKitchen(Platform::Runtime& world) : world_(world) {
        world.Step(Dt);  // the first frame starts the showroom
        showroom_ = world.FindComponent<Kitchen::KivKitchenShowroom>(true);
        if (!showroom_) return;
        for (auto* page : showroom_->Pages()) page->Object().SetActive(true);
        if ((stirable_ = world.FindComponent<KivFoodGameStirableBase>(true))) {
            stirable_->durationStir = 1e6f;  // one period that never ends: stirring all the time
            stirable_->StirStart();
        }
        if (auto* stove = world.FindComponent<KivFoodGameStove>(true)) stove->SwitchOn();
        peel_ = world.FindComponent<KivFoodGameDoughPeel>(true);
        grater_ = world.FindComponent<KivFoodGameGratter>(true);
        food_ = world.FindComponent<KivFoodGameBiteable>(true);
        if (food_) food_->IsEnabled.Next(true);
        strip_ = world.FindComponent<Kitchen::KivKitchenStrip>(true);
        if (auto* buttons = world.FindComponent<Kitchen::KivKitchenButtonsPage>(true)) {
            for (KivFoodGameButton* b : {buttons->btnFirst, buttons->btnSecond})
                b->Show(true).ShakeInfinitely(0.3f, 5, 0.2f);
            buttons->btnRateUs->Show(true);
        }
        for (int i = 0; i < 120; ++i) Frame();  // steam rising, the strip moving, some cheese down
    }

    bool Ready() const { return showroom_ && stirable_ && peel_ && grater_ && food_ && strip_; }

    // Proof that the tools were busy: what they made and how far the dough turned.
    void Count(benchmark::State& state) const {
        state.counters["pieces"] = static_cast<double>(grater_->target->Pieces().size());
        state.counters["bites"] = static_cast<double>(food_->BiteObjects().size());
        state.counters["doughTurn"] = stirable_->GetTransform().LocalRotation();
        state.counters["objects"] =
            static_cast<double>(world_.FindComponents<Platform::Transform>(true).size());
    }

    void Frame() {
        Nudge();
        world_.Step(Dt);
        ++frame_;
    }

private:
    void Nudge() {
        float t = static_cast<float>(frame_) * Dt;
        if (!peel_->IsPaddling()) peel_->Paddle();
        // The grater rubs to and fro over the pizza.
        Platform::Vec2 over = grater_->target->GetTransform().Position().XY() +
                              Platform::Vec2(3 * std::sin(t * 2.3f), 2.5f * std::sin(t * 1.7f) + 1);
        grater_->GetTransform().SetPosition({over, grater_->GetTransform().Position().z});
        grater_->Grate(Dt);
        if (frame_ % 12 == 0)
            food_->Bite(food_->GetTransform().Position().XY() +
                        Platform::Vec2(3.9f * std::cos(t), 3.9f * std::sin(t)));
        if (frame_ % 30 == 0) (frame_ / 30) % 2 ? strip_->SetPrev() : strip_->SetNext();
        Kiv::KivHudTutorFinger* finger = showroom_->tutorFinger;
        if (!finger->IsGliding()) {
            Kiv::KivHudTutorFinger::MoveData data;
            data.IsFadeOut = false;
            finger->Move({-6, -3}, {6, 3}, data);
        }
        if (!finger->IsPulsing()) finger->Pulse(-1, 0.3f, 0);
    }

    Platform::Runtime& world_;
    Kitchen::KivKitchenShowroom* showroom_ = nullptr;
    KivFoodGameStirableBase* stirable_ = nullptr;
    KivFoodGameDoughPeel* peel_ = nullptr;
    KivFoodGameGratter* grater_ = nullptr;
    KivFoodGameBiteable* food_ = nullptr;
    Kitchen::KivKitchenStrip* strip_ = nullptr;
    long frame_ = 0;
};

// One launch of the game on the kitchen, as `pizza --scene Kitchen` makes it.
struct Launch {
    explicit Launch(PizzaApp::DisplayMode mode) {
        Platform::Log::SetQuiet(true);
        PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
        PizzaApp::AppOptions options;
        options.mode = mode;
        options.scene = "Kitchen";
        options.width = Width;
        options.height = Height;
        options.dataDir = (std::filesystem::temp_directory_path() / "pizza-kitchen-bench").string();
        std::ostringstream err;
        if (launch.Open(options, err) != 0) {
            error = err.str();
            return;
        }
        kitchen = std::make_unique<BusyKitchen>(launch.World());
        if (!kitchen->Ready()) error = "the kitchen has not every tool";
    }
    PizzaApp::GameLaunch launch;
    std::unique_ptr<BusyKitchen> kitchen;
    std::string error;
};

void Draw(Platform::SdlBackend& backend, Platform::Runtime& world) {
    backend.GetRenderer().Render(world, backend.DrawableWidth(), backend.DrawableHeight());
    glFinish();
}

void BM_KitchenUpdate(benchmark::State& state) {
    static Launch launch(PizzaApp::DisplayMode::Headless);
    if (!launch.error.empty()) return state.SkipWithError(launch.error.c_str());
    for (auto _ : state) launch.kitchen->Frame();
    launch.kitchen->Count(state);
}
BENCHMARK(BM_KitchenUpdate)->Unit(benchmark::kMicrosecond);

void BM_BareUpdate(benchmark::State& state) {
    BenchSupport::BareWorld bare("kitchen-bench", false, Width, Height);
    for (auto _ : state) bare.runtime->Step(Dt);
}
BENCHMARK(BM_BareUpdate)->Unit(benchmark::kMicrosecond);

void BM_KitchenDraw(benchmark::State& state) {
    static Launch launch(PizzaApp::DisplayMode::Offscreen);
    if (!launch.error.empty()) return state.SkipWithError(launch.error.c_str());
    Platform::SdlBackend& backend = *launch.launch.Backend();
    for (auto _ : state) Draw(backend, launch.launch.World());
    state.counters["drawCalls"] = backend.GetRenderer().LastFrame().drawCalls;
}
BENCHMARK(BM_KitchenDraw)->Unit(benchmark::kMicrosecond);

void BM_BareDraw(benchmark::State& state) {
    static BenchSupport::BareWorld bare("kitchen-bench", true, Width, Height);
    if (!bare.backend) return state.SkipWithError(bare.error.c_str());
    for (auto _ : state) Draw(*bare.backend, *bare.runtime);
    state.counters["drawCalls"] = bare.backend->GetRenderer().LastFrame().drawCalls;
}
BENCHMARK(BM_BareDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
