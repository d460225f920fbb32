// Frame, scene-load and clone costs of the scene model with the engine on top.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/ISceneController.h"
#include "engine/ISystem.h"
#include "engine/SceneStarter.h"
#include "engine/ZEngine.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace {

using Platform::SceneObject;

// A component with a typical handful of configured fields and a small per-frame job.
class Spinner : public Platform::Component {
    PLATFORM_COMPONENT(Spinner, Platform::Component)

    float speed = 90;
    std::string id = "spin";
    Platform::Vec2 offset;
    SceneObject* target = nullptr;
    static void Fields(Platform::FieldList<Spinner>& f) {
        f.Add("speed", &Spinner::speed);
        f.Add("id", &Spinner::id);
        f.Add("offset", &Spinner::offset);
        f.Add("target", &Spinner::target);
    }

    void Update(float dt) override {
        auto& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() + speed * dt);
    }
};

class BenchSystem : public Platform::Component, public Zorvel::Core::ISystem {
    PLATFORM_COMPONENT(BenchSystem, Platform::Component)
    void InitSystem() override {}
    void StartSystem(Zorvel::Core::ZEngine&) override {}
    void UpdateSystem(float dt) override { elapsed += dt; }
    float elapsed = 0;
};

class BenchController : public Platform::Component, public Zorvel::Core::ISceneController {
    PLATFORM_COMPONENT(BenchController, Platform::Component)
    void InitSceneController(Zorvel::Core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override { elapsed += dt; }
    float elapsed = 0;
};

void Register() {
    auto& registry = Platform::ComponentRegistry::Global();
    Zorvel::RegisterEngineComponents(registry);
    registry.Add<Spinner>();
    registry.Add<BenchSystem>();
    registry.Add<BenchController>();
}

std::filesystem::path TempAssets() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("pizza-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "prefabs");
    return dir;
}

std::unique_ptr<Platform::Runtime> MakeRuntime(const std::filesystem::path& assets) {
    Platform::Log::SetQuiet(true);
    Platform::RuntimeOptions options;
    options.assetRoots = {assets};
    options.dataFolder = assets / "data";
    options.seed = 1;
    return std::make_unique<Platform::Runtime>(options);
}

// A scene file of 1,000 objects: the engine (three systems from a prefab), a scene starter with two
// controllers, and 83 groups of 12 objects (a root, ten children, one grandchild). Those seven engine
// pieces and 193 Spinners are the 200 components with per-frame work.
constexpr int GroupCount = 83;
constexpr int SpinnerCount = 193;

std::string SceneText() {
    std::string s = "{\"objects\": [\n";
    s += R"({"name": "Engine", "components": [{"type": "ZEngine", "m_systemTemplates": )"
         R"(["prefab:Sys", "prefab:Sys", "prefab:Sys"]}]},)"
         "\n";
    s +=
        R"({"name": "Starter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["/C1", "/C2"]}]},)"
        "\n";
    s += R"({"name": "C1", "components": [{"type": "BenchController"}]},)"
         "\n";
    s += R"({"name": "C2", "components": [{"type": "BenchController"}]})";
    int spinners = 0;
    for (int g = 0; g < GroupCount; ++g) {
        s += ",\n{\"name\": \"G" + std::to_string(g) + "\", \"position\": [" + std::to_string(g % 10) +
             ", 1], ";
        s += "\"children\": [";
        for (int c = 0; c < 10; ++c) {
            if (c) s += ", ";
            s += "{\"name\": \"N" + std::to_string(c) + "\", \"position\": [0.5, " + std::to_string(c) + "]";
            if (c % 3 == 1 && spinners < SpinnerCount) {
                ++spinners;
                s +=
                    R"(, "components": [{"type": "Spinner", "speed": 45, "id": "n", "offset": [1, 2], "target": ".."}])";
            }
            if (c == 2) s += R"(, "children": [{"name": "Leaf", "rotation": 15}])";
            s += "}";
        }
        s += "]}";
    }
    s += "\n]}\n";
    return s;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct Fixture {
    Fixture() {
        Register();
        assets = TempAssets();
        WriteFile(assets / "prefabs" / "Sys.json",
                  R"({"name": "Sys", "components": [{"type": "BenchSystem"}]})");
        WriteFile(assets / "scenes" / "Big.json", SceneText());
        WriteFile(assets / "scenes" / "Empty.json", R"({"objects": []})");
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(assets, ec);
    }
    std::filesystem::path assets;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

int CountObjects(const Platform::Runtime& world) {
    int n = 0;
    for (SceneObject* root : world.Roots()) root->Walk([&](SceneObject&) { return ++n, true; });
    return n;
}

void BM_FrameOfThousandObjects(benchmark::State& state) {
    auto world = MakeRuntime(Shared().assets);
    if (!world->LoadSceneNow("Big")) {
        state.SkipWithError(world->LastLoadError().c_str());
        return;
    }
    world->Step(1.0f / 60);  // the first frame starts everything
    for (auto _ : state) world->Step(1.0f / 60);
    // The object count includes the three system clones made at start-up.
    state.counters["objects"] = CountObjects(*world);
    auto spinners = world->FindComponents<Spinner>(true);
    state.counters["updating"] = static_cast<double>(spinners.size() + 7);
    // Proof that the frames ran: the frames the first spinner saw.
    state.counters["frames"] =
        spinners.empty() ? 0 : spinners.front()->GetTransform().LocalRotation() / (45.0 / 60);
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_LoadThousandObjectSceneFile(benchmark::State& state) {
    auto world = MakeRuntime(Shared().assets);
    for (auto _ : state) {
        if (!world->LoadSceneNow("Big")) {
            state.SkipWithError(world->LastLoadError().c_str());
            return;
        }
        state.PauseTiming();
        world->LoadSceneNow("Empty");
        for (SceneObject* root : world->Roots()) world->Destroy(root);  // the surviving engine too
        world->Step(0);
        state.ResumeTiming();
    }
    world->LoadSceneNow("Big");
    state.counters["objects"] = CountObjects(*world) - 3;  // without the system clones
}
BENCHMARK(BM_LoadThousandObjectSceneFile)->Unit(benchmark::kMillisecond);

// "B3", "L5" and the like (appended: `"B" + std::to_string(b)` makes GCC 12 warn of overlapping copies).
std::string Numbered(char letter, int n) {
    std::string name(1, letter);
    name += std::to_string(n);
    return name;
}

// A prefab-like template of 50 objects: a root with seven branches of seven, each branch carrying a
// Spinner that points at the root (an inside reference, remapped in the copy).
std::unique_ptr<SceneObject> FiftyObjectTemplate() {
    auto root = std::make_unique<SceneObject>("Prefab");
    for (int b = 0; b < 7; ++b) {
        auto branch = std::make_unique<SceneObject>(Numbered('B', b));
        auto& spinner = branch->AddComponent<Spinner>();
        spinner.target = root.get();
        for (int l = 0; l < 6; ++l) branch->AddChild(std::make_unique<SceneObject>(Numbered('L', l)));
        root->AddChild(std::move(branch));
    }
    return root;
}

void BM_CloneFiftyObjectPrefab(benchmark::State& state) {
    auto world = MakeRuntime(Shared().assets);
    auto prefab = FiftyObjectTemplate();
    SceneObject* copy = nullptr;
    for (auto _ : state) {
        copy = world->CloneUnder(*prefab);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        world->Destroy(copy);
        world->Step(0);
        state.ResumeTiming();
    }
    int n = 0;
    prefab->Walk([&](SceneObject&) { return ++n, true; });
    state.counters["objects"] = n;
}
BENCHMARK(BM_CloneFiftyObjectPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
