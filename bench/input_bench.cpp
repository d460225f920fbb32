// Cost of finding what a press lands on, and of dispatching a whole tap, in a scene of 500 colliders.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/events/BoxCollider2D.h"
#include "platform/events/CircleCollider2D.h"
#include "platform/events/EventSystem.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using namespace Platform;

// Times hit tests and a whole tap against a scene built in code. Scene sets up the runtime, the
// event system and the colliders; each benchmark builds its own Scene outside the timed loop,
// turns a world point into a screen point with ToScreen and passes it to the raycaster or the
// event queue. Tapped gives the colliders' objects handlers for down, up and click, which share
// one counter. The runtime is never stepped, so no frame's cost enters the timings.
class Tapped : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
    PLATFORM_COMPONENT(Tapped, Component)
    void OnPointerDown(const PointerEventData&) override { ++count; }
    void OnPointerUp(const PointerEventData&) override { ++count; }
    void OnPointerClick(const PointerEventData&) override { ++count; }
    int count = 0;
};

// A camera, a HUD canvas of 20 images along the top edge, and 500 sprites with colliders laid out in 25
// columns and 20 rows under 10 group objects (every fourth one a circle). The three sprites of the last
// column, last row, overlap a little further to the right, so a press there has to sort by drawing order.
struct Scene {
    std::unique_ptr<Runtime> runtime;
    // Plain pointer to the event system installed in the runtime above, which has to exist first.
    EventSystem* events = nullptr;

    Scene() {
        Log::SetQuiet(true);
        RuntimeOptions options;
        options.seed = 1;
        runtime = std::make_unique<Runtime>(options);
        events = &EventSystem::Install(*runtime);
        SceneObject& cam = runtime->CreateObject("Camera");
        // x and y stay 0 because ToScreen maps the world origin to the middle of its screen range.
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();

        SceneObject& canvas = runtime->CreateObject("Hud");
        canvas.UseTransform<RectTransform>();
        canvas.AddComponent<Canvas>().Layout();
        for (int i = 0; i < 20; ++i) {
            SceneObject& img = runtime->CreateObject("icon" + std::to_string(i), &canvas);
            auto& rt = img.UseTransform<RectTransform>();
            rt.SetAnchors({0, 1}, {0, 1});
            rt.anchoredPosition = {60.f + 90.f * static_cast<float>(i), -50};
            rt.sizeDelta = {80, 80};
            img.AddComponent<Image>();
        }

        for (int g = 0; g < 10; ++g) {
            SceneObject& group = runtime->CreateObject("group" + std::to_string(g));
            for (int k = 0; k < 50; ++k) {
                // Runs from 0 to 499 across the groups, 50 to each, so a group fills two rows of
                // 25: group 5, k 12 gives 262, which is column 12, row 10.
                int i = g * 50 + k;
                float x = -14.4f + 1.2f * static_cast<float>(i % 25),
                      y = -7.6f + 0.8f * static_cast<float>(i / 25);
                SceneObject& o = runtime->CreateObject("item" + std::to_string(i), &group);
                o.GetTransform().SetPosition({x, y, 0});
                o.GetTransform().SetLocalRotation(static_cast<float>(i % 7) * 5.f);
                o.AddComponent<SpriteRenderer>().sortingOrder = i % 3;
                // Picks 3, 7, 11 and so on up to 499: 125 circles and 375 boxes.
                if (i % 4 == 3) {
                    o.AddComponent<CircleCollider2D>().radius = 0.4f;
                } else {
                    o.AddComponent<BoxCollider2D>().size = {1, 0.7f};
                }
                o.AddComponent<Tapped>();
            }
        }
        for (int i = 0; i < 3; ++i) {
            SceneObject& o = runtime->CreateObject("stack" + std::to_string(i));
            o.GetTransform().SetPosition({15.2f + 0.1f * static_cast<float>(i), 0, 0});
            // Orders 1, 0, -1 put the first one created on top, so creation order alone cannot
            // give the expected hit.
            o.AddComponent<SpriteRenderer>().sortingOrder = 1 - i;
            o.AddComponent<BoxCollider2D>().size = {1, 1};
            o.AddComponent<Tapped>();
        }
    }

    // 60 pixels to a world unit around (960, 540), with y growing upwards: (15.3, 0) becomes
    // (1878, 540).
    static Vec2 ToScreen(Vec2 w) { return {960 + 60 * w.x, 540 + 60 * w.y}; }
};

void BM_RaycastOneCollider(benchmark::State& state) {
    Scene scene;
    // The centre of item 262, a box at about (0, 0.4), which is (960, 564) on screen. Its
    // neighbours are too far away to cover that point.
    Vec2 at = Scene::ToScreen({-14.4f + 1.2f * 12, -7.6f + 0.8f * 10});
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycaster().Raycast(at));
    if (!scene.events->Raycaster().Raycast(at)) state.SkipWithError("the press hit nothing");
}
BENCHMARK(BM_RaycastOneCollider);

void BM_RaycastThreeOverlapping(benchmark::State& state) {
    Scene scene;
    // The boxes are 1 wide and centred at 15.2, 15.3 and 15.4, so all three cover this point,
    // while the grid's last column at 14.4 does not reach it.
    Vec2 at = Scene::ToScreen({15.3f, 0});
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycaster().Raycast(at));
    PointerHit hit = scene.events->Raycaster().Raycast(at);
    if (!hit || hit.object->Name() != "stack0") state.SkipWithError("not the topmost of the stack");
}
BENCHMARK(BM_RaycastThreeOverlapping);

void BM_RaycastNothing(benchmark::State& state) {
    Scene scene;
    // Up and to the left of the grid's corner item at (-14.4, 7.6), beyond its reach.
    Vec2 at = Scene::ToScreen({-15.9f, 8.9f});
    for (auto _ : state) benchmark::DoNotOptimize(scene.events->Raycaster().Raycast(at));
}
BENCHMARK(BM_RaycastNothing);

// Press and release queued and dispatched: two hit tests, the down, up and click handlers.
void BM_DispatchTap(benchmark::State& state) {
    Scene scene;
    Vec2 at = Scene::ToScreen({-14.4f + 1.2f * 12, -7.6f + 0.8f * 10});
    for (auto _ : state) {
        scene.events->InjectPress(0, at);
        scene.events->InjectRelease(0, at);
        // Handles the queued press and release within the same iteration, so that none pile up for
        // the next.
        scene.events->BeforeUpdate(0);
    }
}
BENCHMARK(BM_DispatchTap);

}  // namespace

BENCHMARK_MAIN();
