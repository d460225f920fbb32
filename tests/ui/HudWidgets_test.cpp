/*
 * Runs the game's HUD widgets in a headless world and checks what they show and report. Pointer
 * input goes through the event system: a press, move or release is injected, then one world frame
 * delivers it. The widgets' own time is moved separately, by calling their update methods with
 * chosen deltas, so fades, countdowns and glides can be checked at exact moments. One base fixture
 * builds the camera, canvas and input, and the fixtures for the hold button, bullets and carousel
 * add their widget on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/BoxCollider2D.h"
#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/KivHudBulletContainer.h"
#include "ui/KivHudCarousel.h"
#include "ui/KivHudPressToTapUI.h"
#include "ui/KivHudProgressContainer.h"
#include "ui/support/NoSceneStarter.h"

namespace {

using Platform::SceneObject;
using Platform::Vec2;

// A carousel item that counts its taps.
class TapItem : public Kiv::KivHudCarouselItemBase {
    PLATFORM_COMPONENT(TapItem, Kiv::KivHudCarouselItemBase)
    void OnTap() override { ++taps; }
    int taps = 0;
};

// A headless world over the game's pictures with an event system, a camera at the origin (60 pixels a
// unit on a 1920 x 1080 screen) and a root canvas of one UI unit a pixel.
class Widgets : public ::testing::Test {
protected:
    Widgets() : events(Platform::EventSystem::Install(*world)) {
        SceneObject& cam = world->CreateObject("Camera");
        // Set back along z from the carousel items, which lie at z 0.
        cam.GetTransform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Platform::Camera>();
        canvas = &world->CreateObject("Canvas");
        canvas->UseTransform<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>().scaleMode = Platform::CanvasScaleMode::ConstantPixelSize;
        // No frame has run yet, so the canvas is laid out by hand.
        canvas->GetComponent<Platform::Canvas>()->Layout();
    }

    // The inverse of the camera's view: a carousel item at (8, 0) is touched at pixel (1440, 540).
    static Vec2 ToScreen(Vec2 w) { return {960 + 60 * w.x, 540 + 60 * w.y}; }

    std::shared_ptr<Platform::Sprite> Picture(const std::string& path) {
        std::string error;
        auto sprite = Platform::Sprite::LoadAsset(world->Assets(), path, error);
        // A failed load marks the test as failed and prints the loader's message, but the test
        // runs on with an empty picture.
        EXPECT_TRUE(sprite) << error;
        return sprite;
    }

    SceneObject& UiElement(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
        SceneObject& o = world->CreateObject(name, &parent);
        auto& rt = o.UseTransform<Platform::RectTransform>();
        // Both anchors sit in the parent's lower left corner, so centre is measured from there:
        // {100, 100} is the middle of a parent of 200 x 200.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        o.AddComponent<Platform::Image>();
        return o;
    }

    void Press(Vec2 screen) {
        Frame([&] { events.InjectPress(0, screen); });
    }
    void Move(Vec2 screen) {
        Frame([&] { events.InjectMove(0, screen); });
    }
    void Release(Vec2 screen) {
        Frame([&] { events.InjectRelease(0, screen); });
    }
    template <typename F>
    void Frame(F&& inject) {
        // Injected before the frame, so the frame handles the event and its effects can be checked
        // as soon as the helper returns.
        inject();
        world.Frames(1);
    }

    // Must stay above events: members are initialised in the order they are declared, and the
    // constructor installs the event system into this world.
    TestSupport::TestWorld world{{}, true};
    Platform::EventSystem& events;
    SceneObject* canvas = nullptr;
    // Handed to the Init methods of the widgets. The tests then call UpdatePress, UpdateContainer
    // and UpdateCarousel themselves.
    UiTest::NoSceneStarter starter;
};

// --- hold to activate

class HoldButton : public Widgets {
protected:
    HoldButton() {
        SceneObject& o = UiElement(*canvas, "Hold", {960, 540}, {200, 200});
        fill = UiElement(o, "Fill", {100, 100}, {200, 200}).GetComponent<Platform::Image>();
        // The fill covers the whole button, so it is taken out of hit testing and the press lands
        // on the button's own image.
        fill->raycastTarget = false;
        fill->type = Platform::ImageType::Filled;
        button = &o.AddComponent<Kiv::KivHudPressToTapUI>();
        button->durationPress = 1;
        button->scaleStart = 0.9f;
        button->scaleEnd = 1;
        button->target = fill;
        button->colStart = {1, 0, 0, 1};
        button->colEnd = {0, 0, 1, 1};
        // Called after the durations, scales, colours and target are set. The empty fill checked
        // at the start of the first test is already in place before any press.
        button->InitPress(starter);
        button->OnTap.Add([this] { ++taps; });
        button->OnReset.Add([this] { ++resets; });
        button->Progress.Add([this](float t) { progress.push_back(t); });
    }
    float Scale() const { return button->GetTransform().LocalScale().x; }

    Kiv::KivHudPressToTapUI* button = nullptr;
    Platform::Image* fill = nullptr;
    int taps = 0;
    int resets = 0;
    std::vector<float> progress;
};

TEST_F(HoldButton, HeldToItsEndItTapsOnceWithTheFillGrowingToTheEndColour) {
    EXPECT_EQ(fill->fillAmount, 0);
    // The frame run by Press adds nothing to the countdown; only the UpdatePress calls do. That is
    // why progress holds exactly four values below.
    Press({960, 540});
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    for (int i = 0; i < 4; ++i) button->UpdatePress(0.25f);
    EXPECT_EQ(taps, 0) << "exactly its duration: the countdown ends in the next update";
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_FLOAT_EQ(fill->color.b, 1);
    // Any time past the duration ends the countdown. One hundredth is enough after exactly 1.
    button->UpdatePress(0.01f);
    EXPECT_EQ(taps, 1);
    // Another 2.5 seconds of holding, enough for two more countdowns if the tap could repeat
    // within one press.
    for (int i = 0; i < 10; ++i) button->UpdatePress(0.25f);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1) << "full until let go";

    Release({960, 540});
    // The reset comes on letting go even after a completed tap, and takes the fill and the scale
    // back.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(fill->fillAmount, 0);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(HoldButton, LettingGoEarlyOrSlidingOffResetsItWithoutATap) {
    struct Case {
        const char* name;
        bool slideOff;
    } cases[] = {{"let go early", false}, {"slide off", true}};
    for (const Case& c : cases) {
        // Both cases run on the same button, so the counters start again for each.
        taps = resets = 0;
        Press({960, 540});
        button->UpdatePress(0.5f);
        EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f) << c.name;
        // Halfway between red and blue, the red part has gone from 1 to 0.5.
        EXPECT_FLOAT_EQ(fill->color.r, 0.5f) << c.name;
        if (c.slideOff) {
            // The button reaches from x 860 to 1060, so 1400 is well outside it.
            Move({1400, 540});
        } else {
            Release({960, 540});
        }
        EXPECT_EQ(resets, 1) << c.name;
        EXPECT_EQ(fill->fillAmount, 0) << c.name;
        EXPECT_FALSE(button->IsHeld()) << c.name;
        // Two seconds are twice the duration, so a countdown that had survived the reset would tap
        // here.
        for (int i = 0; i < 8; ++i) button->UpdatePress(0.25f);
        EXPECT_EQ(taps, 0) << c.name;
        // In this case the pointer is still down after sliding off. The release comes after the
        // reset count has been checked.
        if (c.slideOff) Release({1400, 540});
    }
}

// --- progress row

TEST_F(Widgets, ProgressItemsShowTheirPictureFittedAndATickOnceFull) {
    SceneObject& row = UiElement(*canvas, "Row", {960, 540}, {800, 200});
    SceneObject& itemObject = UiElement(row, "Item", {0, 0}, {200, 200});
    // The item only serves as a template and is switched off. The items made from it have to come
    // up active, as checked below.
    itemObject.SetActive(false);
    auto& item = itemObject.AddComponent<Kiv::KivHudProgress>();
    item.imgFilled = UiElement(itemObject, "Filled", {100, 100}, {200, 200}).GetComponent<Platform::Image>();
    item.imgTick = UiElement(itemObject, "Tick", {180, 180}, {60, 60}).GetComponent<Platform::Image>();
    // The small starting size is replaced when a picture is set: the content is fitted into 0.8 of
    // the item's side, 160 here. A picture of 120 is below that and keeps its size.
    item.imgContent = UiElement(itemObject, "Content", {100, 100}, {10, 10}).GetComponent<Platform::Image>();
    auto& container = row.AddComponent<Kiv::KivHudProgressContainer>();
    container.templateProgress = &item;
    std::vector<std::string> completed;
    // Hears the completion of any item in the row, with the model it was made from.
    container.OnComplete.Add([&](const Kiv::SpriteModel& m) { completed.push_back(m.id); });

    container.InitContainer({{"pizza", Picture("menu/pizza")}, {"check", Picture("ui/check")}});
    ASSERT_EQ(container.Items().size(), 2u);
    Kiv::KivHudProgress& pizza = *container.Items()[0];
    Kiv::KivHudProgress& check = *container.Items()[1];
    EXPECT_TRUE(pizza.Object().IsActiveSelf());
    EXPECT_EQ(pizza.Object().Parent(), &row);
    EXPECT_EQ(pizza.imgContent->GetRectTransform()->Size(), (Vec2{160, 160}))
        << "900 pixels shrunk to 0.8 x 200";
    EXPECT_EQ(check.imgContent->GetRectTransform()->Size(), (Vec2{120, 120})) << "never made larger";
    EXPECT_EQ(pizza.imgFilled->fillAmount, 0);
    EXPECT_FALSE(pizza.imgTick->enabled);

    // The id is matched without regard to case or surrounding blanks. Fill returns whether an item
    // was found.
    EXPECT_TRUE(container.Fill("  Pizza ", 0.6f));
    EXPECT_FALSE(container.Fill("olive", 1));
    EXPECT_FLOAT_EQ(pizza.imgFilled->fillAmount, 0.6f);
    EXPECT_FALSE(pizza.imgTick->enabled);
    // Fill adds to what is there: 0.6 and 0.6 make 1.2. The image stops at 1, and the tick appears
    // once the item is full.
    container.Fill("pizza", 0.6f);
    EXPECT_FLOAT_EQ(pizza.Percentage.Value(), 1.2f) << "no upper bound";
    EXPECT_EQ(pizza.imgFilled->fillAmount, 1);
    EXPECT_TRUE(pizza.imgTick->enabled);
    EXPECT_FALSE(pizza.IsComplete.Value()) << "completion is the owner's to say";
    EXPECT_TRUE(completed.empty());
    // A full item does not complete itself. The container passes the change on only when the flag
    // is set from outside.
    pizza.IsComplete.Next(true);
    EXPECT_EQ(completed, (std::vector<std::string>{"pizza"}));
    // Filling one item must leave its neighbour alone.
    EXPECT_EQ(check.Percentage.Value(), 0);
}

// --- bullets

class Bullets : public Widgets {
protected:
    Bullets() {
        SceneObject& row = UiElement(*canvas, "Bullets", {960, 540}, {600, 100});
        SceneObject& templateObject = UiElement(row, "Bullet", {0, 0}, {80, 80});
        auto& bullet = templateObject.AddComponent<Kiv::KivHudBullet>();
        bullet.imgFilled =
            UiElement(templateObject, "Filled", {40, 40}, {80, 80}).GetComponent<Platform::Image>();
        // The template is hidden, so that only bullets from the pool can show up.
        templateObject.SetActive(false);
        container = &row.AddComponent<Kiv::KivHudBulletContainer>();
        container->templateBullet = &bullet;
        // The time a bullet takes to fade in or out. The update steps in the fade test are chosen
        // around it.
        container->durationFill = 0.3f;
        container->InitContainer(starter, 5);
        container->OnFull.Add([this] { ++fulls; });
    }
    // Turns bullets into their pool positions in the order of the given list, not of the pool, so
    // a test can also check the order in which they were filled.
    std::vector<int> Indices(const std::vector<Kiv::KivHudBullet*>& bullets) const {
        std::vector<int> out;
        for (auto* b : bullets)
            for (std::size_t i = 0; i < container->Pool().size(); ++i)
                if (container->Pool()[i] == b) out.push_back(static_cast<int>(i));
        return out;
    }
    // Looks at what is active in the scene rather than at the container's own lists, so the two
    // can be compared.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < container->Pool().size(); ++i)
            if (container->Pool()[i]->Object().IsActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    Kiv::KivHudBulletContainer* container = nullptr;
    int fulls = 0;
};

TEST_F(Bullets, ShowPicksBulletsFromTheEndOfThePoolAndACountBeyondItTakesTheWholePool) {
    struct Case {
        int count;
        // With five in the pool, a count below five gives the run that ends at index 3: 3 gives 1,
        // 2, 3 and 1 gives 3 alone. Five or more gives the whole pool, and zero or less gives
        // nothing.
        std::vector<int> available;
    } cases[] = {{3, {1, 2, 3}},       {1, {3}}, {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3, 4}},
                 {9, {0, 1, 2, 3, 4}}, {0, {}},  {-2, {}}};
    ASSERT_EQ(container->Pool().size(), 5u);
    for (const Case& c : cases) {
        // Puts the bullets of the previous case back, so that each case picks from the full pool.
        container->Reset();
        container->Show(c.count);
        EXPECT_EQ(Indices(container->Available()), c.available) << c.count;
        EXPECT_EQ(Shown(), c.available) << c.count;
    }
}

TEST_F(Bullets, TheyFillLastFirstFadeInAndSayWhenFullEvenWhenAskedAgain) {
    container->Reset().Show(3);
    // Takes the last of the available bullets 1, 2, 3 and moves it to the filled list.
    container->FillLast(true);
    Kiv::KivHudBullet& third = *container->Pool()[3];
    EXPECT_TRUE(third.imgFilled->enabled);
    // The image is switched on at once but fully transparent; the updates then raise its alpha.
    EXPECT_EQ(third.imgFilled->color.a, 0);
    // Half of 0.3 gives half the alpha. The next step goes to 0.35, past the end, and the alpha
    // stops at exactly 1.
    container->UpdateContainer(0.15f);
    EXPECT_NEAR(third.imgFilled->color.a, 0.5f, 1e-4);
    container->UpdateContainer(0.2f);
    EXPECT_EQ(third.imgFilled->color.a, 1);
    EXPECT_FALSE(third.IsFading());

    container->FillLast(true);
    // Two of three are filled, so OnFull has not been raised yet.
    EXPECT_EQ(fulls, 0);
    container->FillLast(true);
    EXPECT_EQ(fulls, 1);
    EXPECT_TRUE(container->IsFull());
    EXPECT_EQ(Indices(container->Filled()), (std::vector<int>{3, 2, 1}));
    // With nothing left to fill, the lists stay as they are and OnFull is raised again.
    container->FillLast(true);
    EXPECT_EQ(fulls, 2) << "asked again when full";
    EXPECT_EQ(container->Filled().size(), 3u);

    // Emptying goes in the reverse order of filling: bullet 1 was filled last and returns to the
    // available list.
    container->FillLast(false);
    EXPECT_EQ(Indices(container->Available()), (std::vector<int>{1})) << "the last filled empties";
    // Longer than the fade, so the bullet is fully transparent and its image is switched off.
    container->UpdateContainer(0.5f);
    Kiv::KivHudBullet& first = *container->Pool()[1];
    EXPECT_FALSE(first.imgFilled->enabled);
    EXPECT_EQ(first.imgFilled->color.a, 0);

    container->Reset();
    EXPECT_EQ(Shown(), std::vector<int>{});
    EXPECT_FALSE(third.imgFilled->enabled);
    // Reset makes all five available again, not just the three that were shown, and hides them
    // until the next Show.
    EXPECT_EQ(container->Available().size(), 5u);
    EXPECT_TRUE(container->Filled().empty());
}

// --- carousel

class Carousel : public Widgets {
protected:
    // Called by the tests instead of a constructor, because each needs its own number of items and
    // start index.
    Kiv::KivHudCarousel& Make(int count, int initIndex = 0) {
        SceneObject& o = world->CreateObject("Carousel");
        // Reaches from -15 to 15, so the slots at -8, 0 and 8 and the gaps between them all take
        // touches.
        o.AddComponent<Platform::BoxCollider2D>().size = {30, 6};
        carousel = &o.AddComponent<Kiv::KivHudCarousel>();
        carousel->spacing = 8;
        carousel->initIndex = initIndex;
        const char* pictures[] = {"menu/tomato", "menu/mushroom", "menu/cheese", "menu/basil", "menu/slice"};
        for (int i = 0; i < count; ++i) {
            SceneObject& item = world->CreateObject("Item" + std::to_string(i), &o);
            item.GetTransform().SetPosition({0, 0, 0});
            auto& r = item.AddComponent<Platform::SpriteRenderer>();
            // There are five pictures, and the index wraps round if more items are asked for.
            r.sprite = Picture(pictures[i % 5]);
            auto& tap = item.AddComponent<TapItem>();
            tap.id = std::to_string(i);
            tap.boundRenderer = &r;
            // Kept in the order of creation, so a slot's index from the carousel can be used to
            // look up its item here.
            items.push_back(&tap);
        }
        // Comes last, once the items are children of the carousel and the spacing and start index
        // are set.
        carousel->InitCarousel(starter, nullptr);
        return *carousel;
    }
    // The shown items, left to right, as "index@x".
    std::vector<std::string> Slots() const {
        std::vector<std::string> out;
        for (const auto& s : carousel->ActiveSlots()) {
            auto* item = items[static_cast<std::size_t>(s.index)];
            EXPECT_TRUE(item->Object().IsActiveSelf());
            // Rounded to whole units, so this suits items that have come to rest rather than ones
            // on the move.
            out.push_back(std::to_string(s.index) + "@" +
                          std::to_string(static_cast<int>(std::lround(item->Position().x))));
        }
        return out;
    }
    int Hidden() const {
        int n = 0;
        for (auto* item : items) n += item->Object().IsActiveSelf() ? 0 : 1;
        return n;
    }
    void Swipe(float fromX, float toX) {
        Press(ToScreen({fromX, 0}));
        // Moves in two stages, because the drag begins at the first move and the items follow only
        // what comes after it.
        Move(ToScreen({(fromX + toX) / 2, 0}));
        Move(ToScreen({toX, 0}));
        Release(ToScreen({toX, 0}));
    }
    // One second of updates, long enough for a glide to finish. Releasing a swipe only begins the
    // glide.
    void Settle() {
        for (int i = 0; i < 20; ++i) carousel->UpdateCarousel(0.05f);
    }

    Kiv::KivHudCarousel* carousel = nullptr;
    std::vector<TapItem*> items;
};

TEST_F(Carousel, ALongSwipeBringsTheNextItemToTheMiddleWrappingBothWays) {
    // Starting at the last of four, the left neighbour is 2 and the right one wraps round to 0.
    // Item 1 has no slot and is hidden.
    Make(4, 3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"2@-8", "3@0", "0@8"}));
    EXPECT_EQ(Hidden(), 1);

    Swipe(0, -2);  // to the left: the right item comes to the middle
    EXPECT_TRUE(carousel->IsSnapping());
    Settle();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"3@-8", "0@0", "1@8"}));
    // Two swipes to the right lead from 0 back to 3 and then to 2, so the wrap is crossed in this
    // direction as well.
    Swipe(0, 2);  // to the right, back past the start
    Settle();
    Swipe(0, 2);
    Settle();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1@-8", "2@0", "3@8"}));
    for (auto* item : items) EXPECT_EQ(item->taps, 0) << "a swipe taps nothing";
}

TEST_F(Carousel, AShortSwipeGlidesTheItemsBackToTheirSlots) {
    Make(3);
    Press(ToScreen({0, 0}));
    Move(ToScreen({-0.4f, 0}));
    Move(ToScreen({-0.7f, 0}));
    // The drag began at -0.4 and the finger is at -0.7, so the item stands at -0.3, or -3 when
    // multiplied by 10.
    EXPECT_EQ(std::lround(items[0]->Position().x * 10), -3)
        << "the items follow the finger from where the drag began";
    Release(ToScreen({-0.7f, 0}));
    Settle();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"2@-8", "0@0", "1@8"}));
}

TEST_F(Carousel, ATapReachesTheItemUnderTheFingerButNotWhileTheItemsGlide) {
    Make(3);
    // Item 1 rests in the slot at 8, to the right of the middle.
    Press(ToScreen({8, 0}));
    Release(ToScreen({8, 0}));
    EXPECT_EQ(items[1]->taps, 1);
    EXPECT_EQ(items[0]->taps + items[2]->taps, 0);
    Press(ToScreen({4, 0}));  // between two items
    Release(ToScreen({4, 0}));
    // The sum is still the one tap from before, so the touch in the gap reached nobody.
    EXPECT_EQ(items[0]->taps + items[1]->taps + items[2]->taps, 1);

    // Brings item 1 toward the middle without settling, so the tap that follows falls into the
    // glide.
    Swipe(0, -2);
    Press(ToScreen({0, 0}));
    Release(ToScreen({0, 0}));
    EXPECT_EQ(items[1]->taps, 1) << "still gliding";
    carousel->Disabled = true;
    Settle();
    Press(ToScreen({0, 0}));
    Release(ToScreen({0, 0}));
    EXPECT_EQ(items[1]->taps, 1) << "disabled";
}

TEST_F(Carousel, WithFewItemsEachShowsOnceAndTheStartIndexIsKeptInRange) {
    // With no items there is nothing for the index 2 to point at. The swipe and the tap must pass
    // without effect.
    Make(0, 2);
    EXPECT_EQ(carousel->MiddleItem(), nullptr);
    Swipe(0, -2);
    Press(ToScreen({0, 0}));
    Release(ToScreen({0, 0}));
    EXPECT_TRUE(Slots().empty());
}

TEST_F(Carousel, OneItemStaysInTheMiddle) {
    // A start index below 0 becomes 0. The single item is shown in the middle and not repeated at
    // the sides.
    Make(1, -3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"0@0"}));
    Swipe(0, -2);
    // With no neighbour to bring in, the item is back in the middle after a long swipe.
    Settle();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"0@0"}));
}

TEST_F(Carousel, TwoItemsTakeTurnsTheOtherOnTheSideItLeftBy) {
    // The start index of 7 becomes 1, the last of the two. The other item is shown on the right
    // alone, as it cannot fill both sides.
    Make(2, 7);
    EXPECT_EQ(carousel->FirstIndex(), 1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1@0", "0@8"}));
    Swipe(0, -2);
    Settle();
    // Swiped to the left, item 1 leaves by the left and stays there, so the right slot is empty.
    // The swipe back restores the first layout.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1@-8", "0@0"}));
    Swipe(0, 2);
    Settle();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1@0", "0@8"}));
}

}  // namespace
