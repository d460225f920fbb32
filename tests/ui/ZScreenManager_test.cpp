/*
 * Drives a screen manager through its start, switches and updates, and compares what it reports
 * with exact lists of events. A test calls Manager() first, since Screen() hangs new screens under
 * the manager's object, and InitScreenManager comes after the screens are set up. The listeners
 * added in Manager() write to a shared journal, which Take() hands over and empties, so a check
 * covers just the events since the last one. SlowScreen holds a transition open until the test
 * ends it, and Part records the init and update calls that reach a component inside a screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/support/TestWorld.h"
#include "ui/ZScreen.h"
#include "ui/ZScreenManager.h"
#include "ui/support/NoSceneStarter.h"

namespace {

using Zorvel::UI::ZScreen;
using Zorvel::UI::ZScreenManager;
using Journal = std::vector<std::string>;

// A screen whose show and hide take until Finish() is called.
class SlowScreen : public ZScreen {
    PLATFORM_COMPONENT(SlowScreen, ZScreen)

    void SetShow(bool flag, std::function<void()> onDone) override {
        SetTransitioning(true);
        // Visibility stays as it was until this runs. onDone comes last, so whoever is told finds
        // the screen already switched and no longer in transition.
        pending = [this, flag, onDone = std::move(onDone)] {
            SetVisible(flag);
            SetTransitioning(false);
            onDone();
        };
    }
    void Finish() {
        // The callback is moved out before it runs, so a SetShow made from inside it can store a
        // new one without overwriting the function being executed. Clearing pending makes a
        // further Finish() do nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }
    std::function<void()> pending;
};

// Notes the calls it gets from its screen or manager.
class Part : public Platform::Component,
             public ZScreen::IScreenComponent,
             public ZScreenManager::IScreenObject {
    PLATFORM_COMPONENT(Part, Platform::Component)

    void InitScreenComponent(ZScreen& screen) override { calls.push_back("init " + screen.id); }
    void UpdateScreenComponent(float) override { calls.push_back("update"); }
    void InitScreenObject(ZScreenManager&) override { calls.push_back("object init"); }
    void UpdateScreenObject(float) override { calls.push_back("object update"); }
    Journal calls;
};

class Screens : public ::testing::Test {
protected:
    ZScreenManager& Manager(bool stackable = false) {
        // The listeners go on here, before InitScreenManager, so the events of the default screens
        // shown at the start are in the journal too.
        manager = &world->CreateObject("Screens").AddComponent<ZScreenManager>();
        manager->isStackable = stackable;
        manager->OnShow.Add([this](const ZScreenManager::ShowEv& e) {
            journal.push_back((e.IsWillShow() ? "will show " : "did show ") + e.ScreenId);
        });
        manager->OnHide.Add([this](const ZScreenManager::HideEv& e) {
            journal.push_back((e.IsWillHide() ? "will hide " : "did hide ") + e.ScreenId);
        });
        return *manager;
    }
    template <typename S = ZScreen>
    S& Screen(const std::string& id, bool isDefault = false) {
        // The id and the default flag are set after the component is added, so they have to be in
        // place before InitScreenManager runs.
        S& s = world->CreateObject("Screen " + id, &manager->Object()).AddComponent<S>();
        s.id = id;
        s.isDefault = isDefault;
        return s;
    }
    std::vector<std::string> Showings() const {
        std::vector<std::string> ids;
        for (ZScreen* s : manager->Showings()) ids.push_back(s->id);
        return ids;
    }
    // Leaves an empty journal behind, so a later check for Journal{} proves that nothing was
    // reported in between.
    Journal Take() { return std::exchange(journal, {}); }

    TestSupport::TestWorld world;
    UiTest::NoSceneStarter starter;
    ZScreenManager* manager = nullptr;
    Journal journal;
};

// Plain screens finish within the call, so one ShowScreen yields all four events: the old screen
// is fully hidden before the new one starts to show.
TEST_F(Screens, ShowingAnotherScreenHidesTheLastOneWillBeforeDidHideBeforeShow) {
    Manager();
    ZScreen& a = Screen("a", true);
    ZScreen& b = Screen("b");
    manager->InitScreenManager(starter);
    EXPECT_EQ(Take(), (Journal{"will show a", "did show a"}));
    EXPECT_TRUE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());

    EXPECT_TRUE(manager->ShowScreen("b"));
    EXPECT_EQ(Take(), (Journal{"will hide a", "did hide a", "will show b", "did show b"}));
    EXPECT_FALSE(a.IsVisible());
    EXPECT_TRUE(b.IsVisible());
    EXPECT_EQ(Showings(), (std::vector<std::string>{"b"}));
}

TEST_F(Screens, AStackableManagerPilesScreensUpTheLastOnTop) {
    Manager(true);
    ZScreen& a = Screen("a", true);
    ZScreen& b = Screen("b");
    manager->InitScreenManager(starter);
    Take();
    EXPECT_TRUE(manager->ShowScreen("b"));
    EXPECT_EQ(Take(), (Journal{"will show b", "did show b"}));
    EXPECT_TRUE(a.IsVisible());
    EXPECT_TRUE(b.IsVisible());
    EXPECT_EQ(Showings(), (std::vector<std::string>{"a", "b"}));
    // The screen at the bottom of the pile can be hidden directly; b above it stays showing.
    EXPECT_TRUE(manager->HideScreen("a"));
    EXPECT_EQ(Showings(), (std::vector<std::string>{"b"}));
}

TEST_F(Screens, SwitchesThatChangeNothingAreRefusedSilently) {
    Manager();
    Screen("a", true);
    Screen("b");
    manager->InitScreenManager(starter);
    Take();
    EXPECT_FALSE(manager->HideScreen("b")) << "already hidden";
    EXPECT_FALSE(manager->ShowScreen("a")) << "already shown";
    EXPECT_FALSE(manager->ShowScreen("nobody"));
    EXPECT_FALSE(manager->ShowScreen("A")) << "ids are exact";
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Screens, NoSwitchIsTakenWhileAScreenIsInTransitionNotEvenForAnother) {
    Manager();
    // Only a is slow, so any transition still open after a call belongs to it. It is not a default
    // screen, which keeps the start free of events.
    auto& a = Screen<SlowScreen>("a");
    Screen("b");
    Screen("c");
    manager->InitScreenManager(starter);
    EXPECT_TRUE(manager->ShowScreen("a"));
    EXPECT_TRUE(manager->IsTransitioning());
    EXPECT_EQ(Take(), (Journal{"will show a"}));
    // b itself is idle; the refusal comes from a, still on its way in. Hiding a is refused for the
    // same reason, and neither call leaves an event.
    EXPECT_FALSE(manager->ShowScreen("b"));
    EXPECT_FALSE(manager->HideScreen("a"));
    EXPECT_EQ(Take(), Journal{});

    a.Finish();
    EXPECT_EQ(Take(), (Journal{"did show a"}));
    EXPECT_TRUE(a.IsVisible());
    // The new screen does not wait for the old one to finish hiding, so "did show b" comes before
    // "did hide a", the reverse of the order with plain screens.
    EXPECT_TRUE(manager->ShowScreen("b")) << "a starts hiding, b shows at once";
    EXPECT_EQ(Take(), (Journal{"will hide a", "will show b", "did show b"}));
    // b is fully shown by now, but a is still hiding, and that is enough to refuse c. The same
    // call succeeds once a has finished.
    EXPECT_FALSE(manager->ShowScreen("c"));
    a.Finish();
    EXPECT_EQ(Take(), (Journal{"did hide a"}));
    EXPECT_FALSE(a.IsVisible());
    EXPECT_TRUE(manager->ShowScreen("c"));
}

TEST_F(Screens, EveryDefaultScreenShowsAtTheStartEvenWhenNotStackable) {
    Manager();
    ZScreen& a = Screen("a", true);
    ZScreen& b = Screen("b");
    ZScreen& c = Screen("c", true);
    // b is switched on by hand before the start. Not being a default screen, it ends up hidden,
    // and the journal has no hide event for it.
    b.Object().SetActive(true);
    manager->InitScreenManager(starter);
    EXPECT_EQ(Take(), (Journal{"will show a", "did show a", "will show c", "did show c"}));
    EXPECT_TRUE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
    EXPECT_TRUE(c.IsVisible());
    EXPECT_EQ(Showings(), (std::vector<std::string>{"a", "c"}));
    // With a and c showing, the switch takes c off the top and puts b there. a stays, so a manager
    // that is not stackable can still have two screens showing.
    EXPECT_TRUE(manager->ShowScreen("b"));
    EXPECT_EQ(Showings(), (std::vector<std::string>{"a", "b"})) << "only the top one is hidden";
}

TEST_F(Screens, ASecondScreenWithTheSameIdIsLeftOutHiddenAndSaidOnce) {
    Manager();
    ZScreen& first = Screen("menu", true);
    ZScreen& second = Screen("menu");
    // Messages logged before this point are dropped, so the count of one below covers the start
    // alone.
    Platform::Log::ClearMessages();
    manager->InitScreenManager(starter);
    EXPECT_EQ(manager->GetScreen("menu"), &first);
    EXPECT_EQ(manager->Screens().size(), 1u);
    EXPECT_FALSE(second.IsVisible());
    ASSERT_EQ(Platform::Log::Messages().size(), 1u);
    EXPECT_NE(Platform::Log::Messages()[0].find("two screens have the id \"menu\""), std::string::npos)
        << Platform::Log::Messages()[0];
    // The message names the scene path of the screen that was left out, which tells it apart from
    // the one that kept the id.
    EXPECT_NE(Platform::Log::Messages()[0].find(second.Object().Path()), std::string::npos);
}

TEST_F(Screens, ScreenPartsAndManagerObjectsAreInitialisedOnceAndUpdatedWithThem) {
    Manager();
    ZScreen& a = Screen("a");
    Platform::SceneObject& inner = world->CreateObject("Inner", &a.Object());
    // The part sits on an inactive object below the screen, which is itself below the manager, so
    // both have to search inactive children to reach it.
    inner.SetActive(false);
    Part& part = inner.AddComponent<Part>();
    manager->InitScreenManager(starter);
    EXPECT_EQ(part.calls, (Journal{"init a", "object init"}));
    EXPECT_EQ(a.SceneStarter(), &starter);
    EXPECT_EQ(a.ScreenManager(), manager);
    part.calls.clear();
    // The order differs from the start: there the screen's call came first, here the manager's
    // does. a was never shown, yet its part still gets the update.
    manager->UpdateScreenManager(0.1f);
    EXPECT_EQ(part.calls, (Journal{"object update", "update"})) << "hidden screens are updated too";
}

}  // namespace
