/*
 * Runs the widgets scene with injected taps and checks the pop-up, the alert, the hold button and
 * the tabs through their texts, positions, status and sounds. The WidgetsScene fixture first loads
 * a boot scene that brings up the engine, then the widgets scene, and keeps pointers to the
 * controller and its pop-up. A tap goes to the screen point of a button and takes one frame for
 * the press and one for the release. Slides and fades need time, so the tests run frames with
 * Seconds between steps, or act early to catch a motion halfway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"
#include "engine/ScreenUtils.h"
#include "engine/ZEngine.h"
#include "platform/events/EventSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"
#include "ui/KivWidgetsController.h"
#include "ui/UiComponents.h"
#include "ui/ZAlertSystem.h"
#include "ui/ZLocaleSystem.h"

namespace {

using Kiv::KivUIPopConfirm;
using Kiv::KivWidgetsController;

std::vector<std::string> Folders() {
    // Runs while the world member is being built, so the component types are known before the
    // constructor loads a scene.
    Zorvel::RegisterUiComponents(Platform::ComponentRegistry::Global());
    return {"tests/ui/fixtures/widgets"};
}

// The game's widgets scene, headless, after an engine with the sound, text and alert systems.
class WidgetsScene : public ::testing::Test {
protected:
    // world is declared before events, so it already exists when the event system is installed
    // into it.
    WidgetsScene() : events(Platform::EventSystem::Install(*world)) {
        EXPECT_TRUE(world->LoadSceneNow("WidgetsBoot")) << world->LastLoadError();
        Load();
    }
    // The ASSERT macros return from the function they stand in, which a constructor does not
    // allow, so loading has its own void method. A failed load leaves the pointers as they were;
    // at construction that is null, which is why some tests check popUp first.
    void Load() {
        ASSERT_TRUE(world->LoadSceneNow("Widgets")) << world->LastLoadError();
        Seconds(0.5f);  // the first screen fades in
        controller = world->FindComponent<KivWidgetsController>();
        ASSERT_TRUE(controller);
        popUp = controller->popUp;
    }
    Zorvel::UI::ZAlertSystem* Alerts() const {
        return Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::UI::ZAlertSystem>();
    }
    int Playing(const std::string& clip) const {
        auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
        int n = 0;
        for (auto* sound : audio->GetManager<Zorvel::Audio::ZSfxManager>()->CurrentPlaying())
            n += sound->AudioName() == clip ? 1 : 0;
        return n;
    }
    Platform::Vec2 At(const Platform::SceneObject& o) const {
        // An object without a screen point yields (0, 0), and a tap on it goes there.
        return Zorvel::ScreenUtils::ScreenPointOf(o).value_or(Platform::Vec2{});
    }
    void Press(const Platform::SceneObject& o) {
        events.InjectPress(0, At(o));
        world.Frames(1);
    }
    void Release(const Platform::SceneObject& o) {
        events.InjectRelease(0, At(o));
        world.Frames(1);
    }
    void Tap(const Platform::SceneObject& o) {
        Press(o);
        Release(o);
    }
    // Rounds to the nearest frame at 60 a second, so 0.6 s is 36 frames even if the product comes
    // out slightly under.
    void Seconds(float s) { world.Frames(static_cast<int>(s * 60 + 0.5f)); }
    float PosY() const {
        return dynamic_cast<Platform::RectTransform&>(popUp->GetTransform()).anchoredPosition.y;
    }

    TestSupport::TestWorld world{Folders(), true};
    Platform::EventSystem& events;
    KivWidgetsController* controller = nullptr;
    KivUIPopConfirm* popUp = nullptr;
};

TEST_F(WidgetsScene, ThePopUpAsksInThePlayersLanguageAndAnswersOncePerTap) {
    ASSERT_TRUE(popUp);
    EXPECT_FALSE(popUp->Object().IsActiveSelf());
    Tap(controller->btnAsk->Object());
    EXPECT_TRUE(popUp->Object().IsActiveSelf()) << "shown at once, sliding in";
    EXPECT_EQ(popUp->txtContent->text, "Add another ingredient?");
    Tap(popUp->btnYes->Object());
    EXPECT_EQ(controller->StatusKey(), "widgets_hold_hint") << "no answer while it slides in";

    Seconds(0.6f);
    EXPECT_FLOAT_EQ(PosY(), popUp->showPos.y);
    Tap(popUp->btnYes->Object());
    EXPECT_EQ(controller->StatusKey(), "widgets_said_yes");
    EXPECT_TRUE(popUp->IsSliding());
    // A second tap while it slides away: no second answer.
    Tap(popUp->btnNo->Object());
    EXPECT_EQ(controller->StatusKey(), "widgets_said_yes");
    Seconds(0.6f);
    EXPECT_FALSE(popUp->Object().IsActiveSelf());

    auto* locale = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::ZLocaleSystem>();
    locale->SelectedLang().Next("de");
    // The language changes while the pop-up is hidden and nothing asks again, so the text has to
    // follow the selection by itself.
    EXPECT_EQ(popUp->txtContent->text, "Noch eine Zutat dazu?");
}

TEST_F(WidgetsScene, ThePopUpSlidesAsAskedLastAndItsHandlersAddUpUntilReset) {
    ASSERT_TRUE(popUp);
    popUp->Show(true);
    Seconds(0.2f);
    float midway = PosY();
    EXPECT_GT(midway, popUp->hidePos.y);
    popUp->Show(true);
    world.Frames(1);
    EXPECT_GT(PosY(), midway) << "a show during the slide-in changes nothing";
    popUp->Show(false);
    // Read with no frame in between: the hide puts the pop-up at the shown place at once, and the
    // slide out begins from there.
    EXPECT_FLOAT_EQ(PosY(), popUp->showPos.y) << "a hide during the slide-in goes out from the shown place";
    Seconds(0.2f);
    popUp->Show(true);
    Seconds(0.6f);
    EXPECT_TRUE(popUp->Object().IsActiveSelf()) << "a show during the slide-out brings it back";
    EXPECT_FLOAT_EQ(PosY(), popUp->showPos.y);

    int yes = 0;
    auto count = [&yes] { ++yes; };
    // Reset clears the handlers registered before, which leaves these two; adding the same
    // function twice makes two handlers.
    popUp->Reset().Yes(count).Yes(count);
    // Taken before the tap and subtracted later, so a tap sound that is already playing does not
    // distort the count.
    int tapsBefore = Playing("tap");
    Tap(popUp->btnYes->Object());
    EXPECT_EQ(yes, 2);
    EXPECT_EQ(Playing("tap") - tapsBefore, 2) << "the sound plays once per handler";
    popUp->Reset();
    Tap(popUp->btnYes->Object());
    EXPECT_EQ(yes, 2);
}

TEST_F(WidgetsScene, TheAlertReachesTheViewOfTheCurrentSceneOnly) {
    Zorvel::UI::ZAlertSystem* alerts = Alerts();
    ASSERT_TRUE(alerts);
    int oldScene = 0;
    // Plays the part of a listener that belongs to the first scene: it must hear the first alert
    // and be gone after the reload.
    alerts->OnShow.Add([&oldScene](const Zorvel::UI::ZAlertSystem::ShowOptions&) { ++oldScene; });
    std::size_t listeners = alerts->OnShow.Count();

    Tap(controller->btnAlert->Object());
    EXPECT_EQ(oldScene, 1);
    EXPECT_EQ(alerts->CurShowOptions().Title, "Pizza time!");
    Kiv::KivUIAlertView* view = controller->alertView;
    Seconds(0.3f);
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(view->txtTitle->text, "Pizza time!");
    EXPECT_EQ(view->txtNo->text, "Not yet");
    Tap(view->btnNo->Object());
    Tap(view->btnYes->Object());
    EXPECT_EQ(controller->StatusKey(), "widgets_later") << "one answer";
    Seconds(0.3f);
    EXPECT_FALSE(view->Object().IsActiveSelf());

    // Loading again replaces the controller, so the view has to be fetched from it anew. The old
    // view's listener goes and the new one's comes, which cancels out; the test's own goes too,
    // hence one fewer.
    Load();
    EXPECT_EQ(alerts->OnShow.Count(), listeners - 1) << "only the new scene's view listens";
    Tap(controller->btnAlert->Object());
    EXPECT_EQ(oldScene, 1);
    Seconds(0.3f);
    EXPECT_TRUE(controller->alertView->IsOpen());
}

TEST_F(WidgetsScene, TheHoldButtonSoundsWhileHeldAndTabsWaitForTheFade) {
    const Platform::SceneObject& hold = controller->btnHold->Object();
    Press(hold);
    EXPECT_EQ(Playing(controller->btnHold->sfxPress), 1);
    Release(hold);
    EXPECT_EQ(Playing(controller->btnHold->sfxPress), 0);

    Tap(controller->tabs[1].button->Object());
    EXPECT_TRUE(controller->screens->IsTransitioning());
    // Lands in the first frames of the fade and has to be dropped, not queued: if it were kept,
    // the third tab's screen would follow the second's.
    Tap(controller->tabs[2].button->Object());
    Seconds(0.5f);
    ASSERT_EQ(controller->screens->Showings().size(), 1u);
    EXPECT_EQ(controller->screens->Showings().front()->id, "bullets")
        << "the second tap came during the fade";
}

}  // namespace
