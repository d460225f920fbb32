// Drawing what the kitchen tools leave behind, against the same number of plain sprites in the same run:
// 300 bites cut out of a pizza (the pizza's pictures are drawn outside 300 sprite masks) against the
// pizza with 300 bite pictures drawn on top, and 2,000 grated pieces made by a grater target (a clone
// each, fading in by itself) against 2,000 plain sprite renderers at the same places. Each frame waits
// for the drawing to finish (glFinish), offscreen on whatever EGL driver the machine has. A report to a
// target that already holds 2,000 pieces (the search for a piece close by) is timed too.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "food/FoodComponents.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameGratterPiece.h"
#include "food/KivFoodGameGratterTarget.h"
#include "platform/app/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "support/BareWorld.h"

namespace {

using namespace Platform;

constexpr int BiteCount = 300;
constexpr int PieceCount = 2000;
constexpr int Width = 1280, Height = 720;

// One world with four sets of objects under four roots; each benchmark shows only its own set.
// The food layer's components, known before the stage is built.
struct Registration {
    Registration() { Kiv::Food::RegisterFoodComponents(ComponentRegistry::Global()); }
};

class Bench {
public:
    enum Set { Bites, BitePictures, Pieces, PiecePictures, SetCount };

    static Bench& Get() {
        static Bench bench;
        return bench;
    }
    bool Ready() const { return stage_.backend != nullptr; }
    const std::string& Error() const { return stage_.error; }

    void Show(Set set) {
        for (int i = 0; i < SetCount; ++i) roots_[i]->SetActive(i == set);
        // The pieces are small in a wide view; the bites fill a close one.
        stage_.camera->orthographicSize = set >= Pieces ? 26.f : 6.f;
        RendererFrame();  // rasterise once at this size
    }
    void RendererFrame() {
        stage_.backend->GetRenderer().Render(*stage_.runtime, stage_.backend->DrawableWidth(),
                                             stage_.backend->DrawableHeight());
        glFinish();
    }
    int DrawCalls() const { return stage_.backend->GetRenderer().LastFrame().drawCalls; }
    int Quads() const { return stage_.backend->GetRenderer().LastFrame().quads; }
    Kiv::Food::KivFoodGameGratterTarget& Target() { return *target_; }
    std::size_t Masks() const { return biteable_->BiteObjects().size(); }

private:
    Bench();
    std::shared_ptr<Sprite> Load(const char* path);
    SpriteRenderer& Picture(SceneObject& parent, const char* path, Vec2 at, int order);
    void MakeBites(SceneObject& root, const std::vector<Vec2>& spots);
    void MakeBitePictures(SceneObject& root, const std::vector<Vec2>& spots);
    void MakePieces(SceneObject& root, SceneObject& plainRoot);

    Registration registration_;
    BenchSupport::BareWorld stage_;
    SceneObject* roots_[SetCount] = {};
    Kiv::Food::KivFoodGameBiteable* biteable_ = nullptr;
    Kiv::Food::KivFoodGameGratterTarget* target_ = nullptr;
};

Bench::Bench() : stage_("food-tools-bench", true, Width, Height, 5) {
    if (!stage_.backend) return;
    const char* names[SetCount] = {"Bites", "BitePictures", "Pieces", "PiecePictures"};
    for (int i = 0; i < SetCount; ++i) roots_[i] = &stage_.runtime->CreateObject(names[i]);

    // 300 spots on the pizza, at least 0.45 apart, so every bite is a mask of its own.
    std::vector<Vec2> spots;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 20; ++column)
            spots.emplace_back(-4.3f + 0.45f * static_cast<float>(column),
                               -3.2f + 0.45f * static_cast<float>(row));
    MakeBites(*roots_[Bites], spots);
    MakeBitePictures(*roots_[BitePictures], spots);
    MakePieces(*roots_[Pieces], *roots_[PiecePictures]);
    if (!stage_.error.empty()) stage_.backend = nullptr;
}

std::shared_ptr<Sprite> Bench::Load(const char* path) {
    std::string error;
    auto sprite = Sprite::LoadAsset(stage_.runtime->Assets(), path, error);
    if (!sprite && stage_.error.empty()) stage_.error = error;
    return sprite;
}

SpriteRenderer& Bench::Picture(SceneObject& parent, const char* path, Vec2 at, int order) {
    SceneObject& o = stage_.runtime->CreateObject(path, &parent);
    o.GetTransform().SetPosition({at, 0});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = Load(path);
    sr.sortingOrder = order;
    return sr;
}

// The pizza and two toppings, drawn outside the masks, bitten 300 times through the biteable.
void Bench::MakeBites(SceneObject& root, const std::vector<Vec2>& spots) {
    SceneObject& pizza = stage_.runtime->CreateObject("Pizza", &root);
    for (auto [path, at] : {std::pair{"menu/pizza", Vec2(0, 0)}, std::pair{"toppings/olive_1", Vec2(1, 1)},
                            std::pair{"toppings/basil_1", Vec2(-1, -1)}}) {
        SpriteRenderer& sr = Picture(pizza, path, at, 1);
        sr.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
        if (std::string(path) == "menu/pizza") {
            biteable_ = &pizza.AddComponent<Kiv::Food::KivFoodGameBiteable>();
            biteable_->srBounds.push_back(&sr);
        }
    }
    SceneObject& bite = stage_.runtime->CreateObject("Bite", &pizza);
    bite.SetActive(false);
    auto& mask = bite.AddComponent<SpriteMask>();
    mask.sprite = Load("baking/biteMask");
    biteable_->template_ = &mask;
    biteable_->rangeScale = Zorvel::RangeData(0.5f, 0.7f);
    for (Vec2 spot : spots) biteable_->Bite(spot);
}

void Bench::MakeBitePictures(SceneObject& root, const std::vector<Vec2>& spots) {
    Picture(root, "menu/pizza", {0, 0}, 1);
    Picture(root, "toppings/olive_1", {1, 1}, 1);
    Picture(root, "toppings/basil_1", {-1, -1}, 1);
    for (Vec2 spot : spots) {
        SpriteRenderer& sr = Picture(root, "baking/biteMask", spot, 2);
        sr.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    }
}

// 2,000 reports a little over a unit apart make 2,000 pieces; the plain set copies their places.
void Bench::MakePieces(SceneObject& root, SceneObject& plainRoot) {
    SceneObject& cheese = stage_.runtime->CreateObject("Cheese", &root);
    target_ = &cheese.AddComponent<Kiv::Food::KivFoodGameGratterTarget>();
    SceneObject& pieces = stage_.runtime->CreateObject("Pieces", &cheese);
    SceneObject& templ = stage_.runtime->CreateObject("Piece", &cheese);
    templ.SetActive(false);
    auto& sr = templ.AddComponent<SpriteRenderer>();
    sr.sprite = Load("decorating/cheesePiece_1");
    auto& piece = templ.AddComponent<Kiv::Food::KivFoodGameGratterPiece>();
    piece.sr = &sr;
    target_->parentPieces = &pieces;
    target_->templatePiece = &piece;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
    for (int i = 0; i < PieceCount; ++i) {
        Vec2 at(-44.f + 1.05f * static_cast<float>(i % 80) + jitter(random),
                -13.f + 1.05f * static_cast<float>(i / 80) + jitter(random));
        target_->OnGrate(at);
        Picture(plainRoot, "decorating/cheesePiece_1", at, 0);
    }
    if (static_cast<int>(target_->Pieces().size()) != PieceCount && stage_.error.empty())
        stage_.error = "the target made " + std::to_string(target_->Pieces().size()) + " pieces";
    for (int i = 0; i < 30; ++i) stage_.runtime->Step(1.f / 60);  // the pieces fade in
}

void Report(benchmark::State& state, Bench& bench, int items) {
    state.counters["drawCalls"] = bench.DrawCalls();
    state.counters["quads"] = bench.Quads();
    state.counters["items"] = items;
}

template <Bench::Set set, int items>
void BM_Draw(benchmark::State& state) {
    Bench& bench = Bench::Get();
    if (!bench.Ready()) return state.SkipWithError(("no offscreen drawing: " + bench.Error()).c_str());
    bench.Show(set);
    for (auto _ : state) bench.RendererFrame();
    Report(state, bench, items);
}
BENCHMARK(BM_Draw<Bench::Bites, BiteCount>)->Name("BM_Draw300BitesCutByMasks")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<Bench::BitePictures, BiteCount>)
    ->Name("BM_Draw300BitePicturesAsPlainSprites")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<Bench::Pieces, PieceCount>)->Name("BM_Draw2000GratedPieces")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<Bench::PiecePictures, PieceCount>)
    ->Name("BM_Draw2000PlainSprites")
    ->Unit(benchmark::kMillisecond);

// A report beside the last piece: every one of the 2,000 pieces is looked at, none is made.
void BM_GrateReportAmong2000Pieces(benchmark::State& state) {
    Bench& bench = Bench::Get();
    if (!bench.Ready()) return state.SkipWithError(("no offscreen drawing: " + bench.Error()).c_str());
    Vec2 last = bench.Target().Pieces().back()->GetTransform().Position().XY();
    for (auto _ : state) bench.Target().OnGrate(last + Vec2(0.1f, 0));
    state.counters["pieces"] = static_cast<double>(bench.Target().Pieces().size());
}
BENCHMARK(BM_GrateReportAmong2000Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
