/*
 * Loads small food scenes into a FoodWorld, steps them frame by frame and checks the order in
 * which the game controller starts objects, shows pages, moves the finger and changes scene.
 * Probes, pages, the counting controller and the event handlers set up in Start write to one
 * shared Journal, so the order of calls across objects can be compared as a list of lines. A test
 * calls Start, or loads the scene itself when something must be set before the first frame, then
 * empties the journal with Take, acts and takes it again. Results that are not calls are read from
 * the finger, the sound count, the loader and the logged errors.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/ZEngine.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodSystem.h"
#include "food/support/FoodWorld.h"
#include "services/KivSceneLoader.h"
#include "ui/KivHudTutorFinger.h"

namespace {

using FoodTest::CountingController;
using FoodTest::FoodWorld;
using FoodTest::Journal;
using FoodTest::ProbeObject;
using FoodTest::ProbePage;
using Kiv::Food::KivFoodGameController;
using Lines = std::vector<std::string>;

class ControllerTest : public ::testing::Test {
protected:
    // Loads the scene, listens to the controller and lets the first frame start it.
    template <typename T = CountingController>
    T* Start(const std::string& scene) {
        EXPECT_TRUE(food.Load(scene)) << food.world->LastLoadError();
        T* gc = food.Find<T>();
        EXPECT_NE(gc, nullptr);
        // EXPECT_NE only records a failure and carries on, so this return keeps the subscriptions
        // below from using a null controller. ASSERT_NE cannot stand here because it returns
        // without a value.
        if (!gc) return nullptr;
        gc->OnStartGame += [] { Journal().push_back("start"); };
        gc->OnChangePage += [](std::string id) { Journal().push_back("page:" + id); };
        // The handlers must be in place before this frame, because the controller starts in it:
        // the "start" and first "page:" lines would otherwise be missed.
        food.Frames(1);
        return gc;
    }
    // Empties the journal while reading it, so a later expectation sees only what was written
    // since the last Take.
    Lines Take() { return std::exchange(Journal(), {}); }
    static Lines PageIds(const KivFoodGameController& gc) {
        Lines ids;
        for (auto* page : gc.Pages()) ids.push_back(page->id);
        return ids;
    }
    // Picks one of several probes on the same object and gives null past the last. The path itself
    // must exist, as the object found is used at once.
    ProbeObject* Probe(const std::string& path, std::size_t index = 0) {
        auto probes = food.Object(path)->GetComponents<ProbeObject>();
        return index < probes.size() ? probes[index] : nullptr;
    }
    Kiv::KivHudTutorFinger* Finger() { return food.Find<Kiv::KivHudTutorFinger>(); }

    FoodWorld food;
};

TEST_F(ControllerTest,
       StartUpPreInitialisesEveryObjectBeforeInitialisingAnyThenStartsTheGameAndShowsTheFirstPage) {
    CountingController* gc = Start("Pages");
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(Take(), (Lines{"pre:one", "pre:tool", "pre:tool2", "pre:ignored", "pre:two", "pre:three",
                             // "outside" was added while "tool" was pre-initialised, so it comes first
                             "init:one", "init:outside", "init:tool", "init:tool2", "init:ignored",
                             "init:two", "init:three", "start", "show:one", "page:one"}));
    EXPECT_EQ(PageIds(*gc), (Lines{"one", "two", "three"}))
        << "hierarchy order, roots in order, ignored left out";
    // The seven "init:" lines above match this count: the late "outside" and the ignored page are
    // objects of the game too, though the latter is no entry in Pages().
    EXPECT_EQ(gc->GameObjects().size(), 7u);
    EXPECT_FALSE(Finger()->Object().IsActiveSelf()) << "the finger is hidden at the start";
    EXPECT_FALSE(food.Object("/First/Ignored")->IsActiveSelf()) << "initialised, so hidden";
    EXPECT_TRUE(food.Object("/First/One")->IsActiveSelf());
    EXPECT_FALSE(food.Object("/Second/Two")->IsActiveSelf());

    // Every object is updated every frame: on an inactive object, on a hidden or ignored page, or added.
    auto* ignored = food.Object("/First/Ignored")->GetComponent<ProbePage>();
    // The first frame has already updated these objects, so the test compares growth over three
    // frames instead of fixed totals.
    int before[] = {Probe("/First/One/Hidden/Tool")->updates, Probe("/Outside")->updates, ignored->updates};
    food.Frames(3);
    EXPECT_EQ(Probe("/First/One/Hidden/Tool")->updates, before[0] + 3);
    EXPECT_EQ(Probe("/Outside")->updates, before[1] + 3);
    EXPECT_EQ(ignored->updates, before[2] + 3);
}

TEST_F(ControllerTest, EveryStartOfAGameSceneCountsOnceInThePlayCounterRestartsIncluded) {
    // The same world loads the scene three times, and the counter belongs to an engine system and
    // not to the scene, so it is expected to read 1, 2, 3.
    for (int start = 1; start <= 3; ++start) {
        ASSERT_NE(Start("Pages"), nullptr);
        auto* system = Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::Food::KivFoodSystem>();
        EXPECT_EQ(system->PlayCounter(), start);
        food.Frames(2);
        EXPECT_EQ(system->PlayCounter(), start) << "frames do not count";
    }
}

TEST_F(ControllerTest, NextPageHidesTheOldPageThenShowsTheNextAndOnTheLastPageOnlyHidesTheFinger) {
    CountingController* gc = Start("Pages");
    Take();
    auto* one = food.Object("/First/One")->GetComponent<ProbePage>();
    one->Skip();
    EXPECT_EQ(Take(), (Lines{"next", "hide:one", "show:two", "page:two"}))
        << "Skip goes through the game's own NextPage";
    gc->NextPage();
    EXPECT_EQ(Take(), (Lines{"next", "hide:two", "show:three", "page:three"}));
    EXPECT_EQ(gc->CurPage(), 2);

    // Leaves the finger both gliding and pulsing without end, so that the NextPage on the last
    // page has something to stop.
    Finger()->Move({0, 0}, {4, 0}, {}).Pulse(-1);
    food.Frames(2);
    ASSERT_TRUE(Finger()->Object().IsActiveSelf());
    gc->NextPage();
    EXPECT_EQ(Take(), (Lines{"next"})) << "no OnHide, no OnChangePage on the last page";
    EXPECT_EQ(gc->CurPage(), 2);
    EXPECT_TRUE(food.Object("/Second/Three")->IsActiveSelf()) << "the last page stays shown";
    EXPECT_FALSE(Finger()->Object().IsActiveSelf());
    EXPECT_FALSE(Finger()->IsGliding() || Finger()->IsPulsing()) << "the hint of the page is over";
}

TEST_F(ControllerTest, ToPageKeepsTheIndexWithinThePagesAndDoesNothingForTheCurrentPage) {
    CountingController* gc = Start("Pages");
    Take();
    Finger()->Pulse(-1);
    struct Case {
        int idx;
        Lines journal;
        int curPage;
    };
    // The cases run in this order on one controller, so a row starts from the page the row before
    // left. The request is compared with the current page before it is clamped: 0 on page 0 does
    // nothing, while 7 on page 2 differs, becomes 2 and so hides and shows page three again.
    const Case cases[] = {
        {0, {}, 0},
        {2, {"hide:one", "show:three", "page:three"}, 2},
        {7, {"hide:three", "show:three", "page:three"}, 2},  // past the end on the last page: shown again
        {-3, {"hide:three", "show:one", "page:one"}, 0},
    };
    for (const Case& c : cases) {
        gc->ToPage(c.idx);
        EXPECT_EQ(Take(), c.journal) << "ToPage(" << c.idx << ")";
        EXPECT_EQ(gc->CurPage(), c.curPage) << "ToPage(" << c.idx << ")";
    }
    // The endless pulse began before the first case and has outlived three page changes; NextPage,
    // by contrast, resets the finger.
    EXPECT_TRUE(Finger()->IsPulsing()) << "ToPage leaves the finger alone";
}

TEST_F(ControllerTest, AnObjectAddedDuringTheUpdatePassIsUpdatedInItAndTheFingerComesAfterEveryObject) {
    // Loads without Start, because the tool's two switches have to be set before the first update
    // pass runs.
    ASSERT_TRUE(food.Load("Pages"));
    auto& late = food.world->CreateObject("Late").AddComponent<ProbeObject>();
    ProbeObject* tool = Probe("/First/One/Hidden/Tool");
    tool->addsOnUpdate = &late;
    tool->glidesFinger = true;
    food.Frames(1);
    // A pass that fixed its number of objects at the beginning would leave this at 0 until the
    // next frame.
    EXPECT_EQ(late.updates, 1) << "appended by the tool during the pass and updated in the same pass";
    EXPECT_TRUE(Finger()->Object().IsActiveSelf())
        << "the glide the tool started was advanced after it, in the same frame";
}

TEST_F(ControllerTest, ToSceneAnnouncesTheSceneThenPlaysTheSoundThenHandsTheLoadToTheLoader) {
    CountingController* gc = Start("Pages");
    auto* loader = Zorvel::Core::ZEngine::Instance()->GetSystem<Kiv::KivSceneLoader>();
    // Writes down the sound count and the loader's state at the moment of the event. "playing 0
    // idle" therefore proves that listeners hear of the scene before the sound starts and before
    // the loader begins to cover.
    gc->OnChangeScene += [&](std::string scene) {
        Journal().push_back("scene:" + scene + " tap playing " + std::to_string(food.Playing("tap")) +
                            (loader->IsFading() ? " covering" : " idle"));
    };
    Take();
    gc->ToScene("Elsewhere", "tap");
    EXPECT_EQ(Take(), (Lines{"scene:Elsewhere tap playing 0 idle"}));
    EXPECT_EQ(food.Playing("tap"), 1);
    EXPECT_TRUE(loader->IsFading()) << "the loader covers the screen before it loads";
    EXPECT_TRUE(food.FramesUntil([&] { return food.world->ActiveSceneName() == "Elsewhere"; }, 3));
}

TEST_F(ControllerTest, AControllerWithoutPagesOrFingerSaysSoOnceAndTheSceneRunsOn) {
    // The plain controller type is asked for here; the cast to CountingController further down
    // gives null and adds no error.
    auto* gc = Start<KivFoodGameController>("NoPages");
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(Take(), (Lines{"pre:tool", "init:tool", "start"})) << "no page to show, no page change";
    EXPECT_EQ(food.Errors("/Game").size(), 2u);
    EXPECT_EQ(food.Errors("game controller /Game has no page under its roots").size(), 1u);
    EXPECT_EQ(food.Errors("game controller /Game has no tutor finger").size(), 1u);
    // With no pages these calls have no index to clamp to, and must neither write to the journal
    // nor report the missing page and finger again.
    gc->NextPage();
    gc->ToPage(3);
    gc->ToPage(-1);
    food.Frames(3);
    EXPECT_EQ(Take(), Lines{});
    // One frame in Start and three here: a controller without pages still updates its objects.
    EXPECT_EQ(Probe("/Root/Tool")->updates, 4);
    EXPECT_EQ(gc->As<CountingController>(false), nullptr);
    EXPECT_EQ(food.Errors("/Game").size(), 2u) << "said once";
}

TEST_F(ControllerTest, APageHintWaitsASecondGlidesFadingAndRepeatsUntilTheFingerIsReset) {
    CountingController* gc = Start("Pages");
    ASSERT_EQ(gc->As<CountingController>(), gc);
    auto* one = food.Object("/First/One")->GetComponent<ProbePage>();
    Kiv::KivHudTutorFinger* finger = Finger();
    // Frames are a sixtieth of a second. After 55 of them (0.92 s) the one-second wait still
    // holds, and after 65 (1.08 s) the finger is out.
    one->Hint({0, 0}, {6, 0}, {0, 3}, true);
    food.Frames(55);
    EXPECT_FALSE(finger->Object().IsActiveSelf()) << "not before the second has passed";
    food.Frames(10);
    ASSERT_TRUE(finger->Object().IsActiveSelf());
    // Frame 95 falls within the glide. Both ends lie at y = 0, so a height above 1 can only come
    // from the control offset of 3.
    food.Frames(30);
    Platform::Vec3 p = finger->GetTransform().Position();
    EXPECT_GT(p.y, 1) << "the curve is bent up by the control offset";
    EXPECT_LT(finger->srFinger->color.a, 0.7f) << "fading";
    food.Frames(40);
    EXPECT_FALSE(finger->Object().IsActiveSelf()) << "hidden at the end of a fading glide";
    EXPECT_TRUE(food.FramesUntil([&] { return finger->Object().IsActiveSelf(); }, 1.1f)) << "and again";
    gc->NextPage();
    // Over three seconds, far more than the wait between two glides, so a hint still repeating
    // would have had time to come back.
    food.Frames(200);
    EXPECT_FALSE(finger->Object().IsActiveSelf()) << "the page change ends the hint";
}

}  // namespace
