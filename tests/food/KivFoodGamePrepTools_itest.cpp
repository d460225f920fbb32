/*
 * Exercises the rolling pin, the knife and chopping board, and the frying pan in one scene whose
 * contents depend on the selected food. Simulated drags move a tool, the tool acts on its dough,
 * slice or ingredient, and the tests wait for the resulting ready and done states. The food must
 * be selected before the scene is loaded. Several waits follow the order in which one part hands
 * over to the next, such as the knife having to finish before another release counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameChopContainer.h"
#include "food/KivFoodGameChoppable.h"
#include "food/KivFoodGameDough.h"
#include "food/KivFoodGameFryingIngred.h"
#include "food/KivFoodGameFryingIngredPourable.h"
#include "food/KivFoodGameFryingPan.h"
#include "food/KivFoodGameKnife.h"
#include "food/KivFoodGameRollingPin.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Kiv::Food;
using Platform::Vec2;

constexpr float Near = 1e-3f;

// The component pointers belong to the loaded scene and are fetched again at each load, so a
// pointer a test took before calling Open must not be used after it.
struct PrepTools : ::testing::Test {
    void SetUp() override { Open("test"); }
    // Kept apart from SetUp so that a test can load the scene again for another food. A failed
    // ASSERT here leaves just this function, and the calling test would run on.
    void Open(const std::string& food) {
        app.Find<KivFoodSystem>()->SetSelectedFood(food);
        ASSERT_TRUE(app.Load("PrepTools")) << app.world->LastLoadError();
        app.Frames(1);
        pin = app.Find<KivFoodGameRollingPin>();
        dough = app.Find<KivFoodGameDough>();
        board = app.Find<KivFoodGameChopContainer>();
        knife = app.Find<KivFoodGameKnife>();
        pan = app.Find<KivFoodGameFryingPan>();
    }
    Vec2 At(Vec2 world) const { return app.ScreenPoint(world); }
    Vec2 Pos(const Platform::Component& c) const { return c.GetTransform().Position().XY(); }
    // Drags from `from` to `to` a tenth of a unit a frame, without letting go.
    void DragTo(Vec2 from, Vec2 to) {
        app.Press(At(from));
        Vec2 at = from;
        while (Vec2::Distance(at, to) > 1e-4f) {
            Vec2 d = to - at;
            // The last step is shortened to land exactly on the target, so the end of a drag is
            // exact. From (-10, -4) to (-8, 6) is about 10.2 units and takes 102 moves.
            at = d.Length() <= 0.1f ? to : at + d.Normalized() * 0.1f;
            app.MoveTo(At(at));
        }
    }
    // A short drag of about 0.71 units, eight moves, ending in a release, which is what makes the
    // knife cut. On a disabled knife the same gesture has no effect.
    void Release(const KivFoodGameKnife& k) {
        Vec2 at = Pos(k);
        DragTo(at, at + Vec2(0.5f, 0.5f));
        app.Release(At(at + Vec2(0.5f, 0.5f)));
    }
    // Gives an empty string for a missing renderer or sprite, so a comparison fails with a
    // readable message instead of crashing.
    std::string Sprite(const Platform::Component& c) const {
        auto* sr = c.GetComponent<Platform::SpriteRenderer>();
        return sr && sr->sprite ? sr->sprite->ResourcePath() : "";
    }

    FoodTest::FoodWorld app;
    KivFoodGameRollingPin* pin = nullptr;
    KivFoodGameDough* dough = nullptr;
    KivFoodGameChopContainer* board = nullptr;
    KivFoodGameKnife* knife = nullptr;
    KivFoodGameFryingPan* pan = nullptr;
};

TEST_F(PrepTools, ThePinSlidesOnlyUpAndDownWithinItsLimitsAndTheDoughStillWobblesAtTheLimit) {
    DragTo({-10, -4}, {-8, 6});
    EXPECT_NEAR(Pos(*pin).x, -10, Near) << "x is kept";
    EXPECT_NEAR(Pos(*pin).y, 4, Near) << "held at the top limit";
    EXPECT_TRUE(dough->IsWobbling());
    float scale = dough->GetTransform().LocalScale().x;
    // Scale and look are noted while the finger is still down. The exact comparisons after a
    // second of stillness hold because nothing may touch them without a new drag position.
    int frame = pin->CurSprite();
    app.Frames(60);
    EXPECT_EQ(dough->GetTransform().LocalScale().x, scale) << "a pin held still rolls nothing";
    EXPECT_EQ(pin->CurSprite(), frame) << "nor does it turn";
    // The finger goes from side to side at y 7, beyond the limit of 4, so the pin itself cannot
    // move and any change of scale comes from the drag positions alone.
    for (int i = 0; i < 12; ++i) app.MoveTo(At({-8 + (i % 2) * 0.2f, 7}));
    EXPECT_NE(dough->GetTransform().LocalScale().x, scale)
        << "every drag position rolls, also past the limit";
    app.Release(At({-8, 7}));
    EXPECT_NEAR(dough->GetTransform().LocalScale().x, 1, Near) << "the scale comes back when the roll stops";
}

TEST_F(PrepTools, DoughWithThreeLooksIsDoneAfterThreeWobblesAndThenThePinIgnoresDrags) {
    // A wobble: half a leg in, two legs, half a leg out, at 0.25 s a leg: 0.75 s of rolling.
    DragTo({-10, -4}, {-10, -3});
    int frames = 0;
    while (!dough->IsDone.Value() && frames < 600) {
        // A shift of 0.01 is enough to count as rolling while the pin stays practically at y -3.
        // The limit of 600 frames ends the loop if the dough never finishes.
        app.MoveTo(At({-10, -3 + (frames % 2) * 0.01f}));
        ++frames;
    }
    ASSERT_TRUE(dough->IsDone.Value());
    // Three wobbles of 0.75 s make 2.25 s, or 135 frames, with nine frames of leeway either way.
    EXPECT_NEAR(frames / 60.f, 2.25f, 0.15f);
    EXPECT_EQ(Sprite(*dough), "rolling/dough_3") << "the flattest look stays";
    app.Release(At({-10, -3}));
    dough->ForceDone();
    // The index counts from 0, so 2 is the third look, and forcing finished dough does not go
    // beyond it.
    EXPECT_EQ(dough->CurSprite(), 2);

    pin->IsDone.Next(true);
    DragTo(Pos(*pin), Pos(*pin) + Vec2(0, 2));
    // The rolling above may have left the pin at -2.99, hence a tolerance wider than Near.
    EXPECT_NEAR(Pos(*pin).y, -3, 0.02f) << "a done pin does not follow";
}

TEST_F(PrepTools, TheKnifeCutsOnlyFoodThatHasComeAndOneSliceARelease) {
    Release(*knife);
    app.Frames(60);
    EXPECT_FALSE(knife->IsChopping.Value()) << "a release before the first food comes cuts nothing";
    EXPECT_EQ(board->CurChoppable(), nullptr);

    board->PrepNextChop();
    // The food is current as soon as it is called for, but it can be cut only when it has arrived
    // and is ready.
    KivFoodGameChoppable* three = board->CurChoppable();
    ASSERT_TRUE(app.FramesUntil([&] { return three->IsReady.Value(); }, 1));
    EXPECT_NEAR(Pos(*three).x, 0, Near);

    Release(*knife);
    ASSERT_TRUE(knife->IsChopping.Value());
    EXPECT_EQ(three->CurPart(), 0);
    // The slice's place before it moves, from which its final offset is measured further down.
    Vec2 slice = Pos(*three->parts[0]);
    // 28 frames fall just short of the 30 that make 0.5 s, and three more go just past them.
    app.Frames(28);
    EXPECT_FALSE(three->parts[0]->Object().IsActiveSelf()) << "the slice waits out its 0.5 s";
    app.Frames(3);
    EXPECT_TRUE(three->parts[0]->Object().IsActiveSelf());
    Release(*knife);  // refused: the knife is cutting (and disabled)
    EXPECT_EQ(three->CurPart(), 0);
    EXPECT_NEAR(three->CurFill(), 0.75f, Near);
    // The material is asked as well as the component, so a fill that is computed but not passed on
    // to the drawing would be noticed.
    EXPECT_NEAR(three->ChoppingMaterial()->GetFloat("_Fill"), 0.75f, Near);
    ASSERT_TRUE(app.FramesUntil([&] { return !knife->Disabled(); }, 1));
    // From (2, 0) by the offset (1, -1) plus 0.1 for each of the three slices still to come.
    EXPECT_NEAR(Pos(*three->parts[0]).x, slice.x + 1.3f, Near);
    EXPECT_NEAR(Pos(*three->parts[0]).y, slice.y - 1, Near);

    for (int cut = 1; cut < 3; ++cut) {
        Release(*knife);
        ASSERT_TRUE(
            app.FramesUntil([&] { return !knife->IsChopping.Value() && three->CurPart() == cut; }, 2));
        // The result is not checked on purpose of the loop: this just lets the slice settle before
        // the next cut.
        app.FramesUntil([&] { return !three->IsLerping(); }, 1);
    }
    EXPECT_TRUE(three->IsDone.Value());
    EXPECT_EQ(three->Chop(), nullptr) << "no slice past the last";
}

TEST_F(PrepTools, TheBoardIsDoneWhenTheLastFoodReachesItsDonePlaceAndBringsNoFurther) {
    // The board is asked once. The second food comes by itself when the first is finished.
    board->PrepNextChop();
    for (int food = 0; food < 2; ++food) {
        KivFoodGameChoppable* choppable = board->Choppables()[static_cast<std::size_t>(food)];
        ASSERT_TRUE(app.FramesUntil([&] { return choppable->IsReady.Value() && !knife->IsMoving(); }, 3));
        // Cuts until the food says it is done, so the test does not depend on how many slices a
        // food has.
        while (!choppable->IsDone.Value()) {
            Release(*knife);
            ASSERT_TRUE(app.FramesUntil([&] { return !choppable->IsLerping(); }, 2));
        }
    }
    // The last cut finishes the food, but the board waits until that food has travelled to its
    // done place.
    EXPECT_FALSE(board->IsDone.Value()) << "not before the food has arrived";
    ASSERT_TRUE(app.FramesUntil([&] { return board->IsDone.Value(); }, 1));
    EXPECT_NEAR(Pos(*board->Choppables()[1]).y, 8, Near);
    board->PrepNextChop();
    EXPECT_EQ(board->CurChopIdx(), 1) << "nothing after the last food";
}

TEST_F(PrepTools, IngredientsLetGoAnywhereGoIntoThePanAndTheLastArrivalSaysAllAreIn) {
    int done = 0;
    pan->OnIngredsDone += [&] { ++done; };
    pan->OnReady();
    app.Frames(31);
    EXPECT_NEAR(pan->RawIngredGroup()->Position().x, 0, Near);
    // The pan lists its ingredients by a common base, so the concrete kinds have to be asked for;
    // the ASSERT guards the uses that follow.
    auto* plain = dynamic_cast<KivFoodGameFryingIngred*>(pan->Ingreds()[0]);
    auto* oil = dynamic_cast<KivFoodGameFryingIngredPourable*>(pan->Ingreds()[1]);
    ASSERT_TRUE(plain && oil);

    DragTo({-3, 0}, {-5, 5});
    EXPECT_EQ(plain->RendererInPan->sortingOrder, 99) << "drawn above the others while dragged";
    // Let go at (-5, 5), the ingredient still ends at x 10, so the place of release does not
    // matter.
    app.Release(At({-5, 5}));
    ASSERT_TRUE(app.FramesUntil([&] { return plain->IsInPan.Value(); }, 1));
    EXPECT_EQ(plain->RendererInPan->sortingOrder, 3);
    EXPECT_NEAR(Pos(*plain).x, 10, Near);
    EXPECT_EQ(Sprite(*plain), "frying/sausageFried");
    EXPECT_EQ(done, 0);

    DragTo({3, 0}, {3, -6});
    app.Release(At({3, -6}));
    // The poured ingredient's picture in the pan is invisible at first and reaches full alpha by
    // the time it counts as in.
    EXPECT_EQ(oil->RendererInPan->color.a, 0);
    ASSERT_TRUE(app.FramesUntil([&] { return oil->PourParticle() != nullptr; }, 1.2f));
    ASSERT_TRUE(app.FramesUntil([&] { return oil->IsInPan.Value(); }, 2));
    EXPECT_EQ(oil->PourParticle(), nullptr);
    EXPECT_NEAR(oil->RendererInPan->color.a, 1, Near);
    EXPECT_EQ(done, 1);
    // The callback would raise the same counter, so an unchanged 1 shows that neither the event
    // nor the callback ran.
    pan->ForceDone([&] { ++done; });
    app.Frames(60);
    EXPECT_EQ(done, 1) << "a pan with everything in does nothing more";
    EXPECT_TRUE(plain->Object().IsActiveSelf());
}

TEST_F(PrepTools, APouredIngredientFinishedEarlyStopsItsOwnStreamNotAnEarlierOne) {
    auto* pool = app.Find<Zorvel::TwoDee::ZParticlePool>();
    // A stream of the same name is started first, so stopping by name or by taking the first match
    // would hit this one.
    Zorvel::TwoDee::ZParticleObject* other = pool->Activate("pour", {0, 0, 0});
    auto* oil = dynamic_cast<KivFoodGameFryingIngredPourable*>(pan->Ingreds()[1]);
    oil->MoveToPan(*pan, {});
    ASSERT_TRUE(app.FramesUntil([&] { return oil->PourParticle() != nullptr; }, 1.2f));
    // Kept before ForceDone, because the ingredient lets go of its stream when it finishes.
    Zorvel::TwoDee::ZParticleObject* own = oil->PourParticle();
    oil->ForceDone();
    EXPECT_FALSE(own->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_TRUE(oil->IsInPan.Value());
}

TEST_F(PrepTools, AFoodWithoutItsResourcesIsToldOnceAndLeavesTheToolsInert) {
    Platform::Log::SetQuiet(true);
    Open("nothing");
    // The second load gives the tools the chance to complain again, which is what the count of one
    // rules out.
    Open("nothing");
    const auto& messages = Platform::Log::Messages();
    for (const std::string m :
         {"chopping board /Tools/Board: no food to chop for \"nothing\" (prefab preptest/chop/nothing)",
          "frying pan /Tools/Pan: no raw ingredients for \"nothing\" (prefab preptest/fry/nothing)"}) {
        // Compares the beginning of each message, so text may follow the part given here.
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [&](const std::string& got) { return got.rfind(m, 0) == 0; }),
                  1)
            << m;
    }
    EXPECT_TRUE(knife->Disabled());
    // None of these calls has anything to work on, and the test passes if they return and leave
    // the scene running.
    board->PrepNextChop();
    Release(*knife);
    pan->OnReady();
    pan->ForceDone();
    app.Frames(30);
    EXPECT_EQ(app.world->ActiveSceneName(), "PrepTools");
    Platform::Log::SetQuiet(false);
}

}  // namespace
