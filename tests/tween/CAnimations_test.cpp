/*
 * Drives CAnimations by hand with fixed time steps and compares the frame indices it reports with
 * the expected sequence. FlipBook supplies the animations and listens to CurSprite, turning each
 * reported sprite back into its index. Every update outside a pause reports the current frame,
 * even an unchanged one, so the sequences also show timing.
 */
#include "tween/CAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"

using Zorvel::RangeData;
using Zorvel::Generic::AnimData;
using Zorvel::Generic::CAnimations;

namespace {

// Three distinguishable frames and a recorder of the frame indices reported.
struct FlipBook {
    // Told apart by pointer alone, as the sprites have no content that differs.
    std::vector<std::shared_ptr<Platform::Sprite>> frames{std::make_shared<Platform::Sprite>(),
                                                          std::make_shared<Platform::Sprite>(),
                                                          std::make_shared<Platform::Sprite>()};
    std::vector<int> shown;

    // A loop of 0 plays one pass, 1 plays two and -1 never ends. Each frame lasts 0.1 s.
    AnimData Anim(std::string id, int loop, bool pingPong = false, RangeData delay = RangeData(0.f)) {
        AnimData anim;
        anim.id = std::move(id);
        anim.sprites = frames;
        anim.duration = RangeData(0.1f);
        anim.delay = delay;
        anim.loop = loop;
        anim.pingPong = pingPong;
        return anim;
    }
    void Watch(CAnimations& anims) {
        // The listener keeps a pointer to this book, so the book must outlive the updates; the
        // tests declare it before the animations. A foreign sprite would be noted as 3.
        anims.CurSprite.Add([this](const std::shared_ptr<Platform::Sprite>& s) {
            shown.push_back(static_cast<int>(std::find(frames.begin(), frames.end(), s) - frames.begin()));
        });
    }
};

}  // namespace

TEST(CAnimations, OnePassEndsWhenItsLastFrameIsFirstShown) {
    FlipBook book;
    CAnimations anims({book.Anim("walk", 0)});
    book.Watch(anims);
    int done = 0;
    anims.Play("walk", [&] { ++done; });
    for (int i = 0; i < 6; ++i) anims.Update(0.06f);
    // The second update reaches 0.12 s and moves to frame 1, the third repeats it at a further
    // 0.06 s, and the fourth shows 2 and ends the pass. The last two updates add nothing.
    EXPECT_EQ(book.shown, (std::vector<int>{0, 1, 1, 2}));  // each frame lasts past 0.1 s
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(anims.IsPlaying());
}

TEST(CAnimations, LoopedPassesEndWithoutAnExtraFrame) {
    FlipBook book;
    CAnimations anims({book.Anim("blink", 1)});
    book.Watch(anims);
    int done = 0;
    anims.Play("blink", [&] { ++done; });
    anims.Update(0.05f);
    for (int i = 0; i < 10; ++i) anims.Update(0.11f);  // every update is one frame expiry
    EXPECT_EQ(book.shown, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(done, 1);
}

TEST(CAnimations, PingPongForeverShowsEachEndFrameTwice) {
    FlipBook book;
    CAnimations anims({book.Anim("bob", -1, true)});
    book.Watch(anims);
    anims.Play("bob");
    anims.Update(0.05f);
    for (int i = 0; i < 12; ++i) anims.Update(0.11f);
    // Each turn starts a new pass on the frame where the last one ended, hence the pairs 2, 2 and
    // 0, 0.
    EXPECT_EQ(book.shown, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0}));
    EXPECT_TRUE(anims.IsPlaying());

    // Replayed while running backwards, it starts backwards: from the first frame, held at the end.
    book.shown.clear();
    for (int i = 0; i < 2; ++i) anims.Update(0.11f);  // 1, 2: now turning back
    // Reports 2 a second time, now as the start of the backward pass, so Play interrupts a pass
    // that runs backwards.
    anims.Update(0.11f);
    anims.Play("bob");
    anims.Update(0.11f);
    EXPECT_EQ(book.shown.back(), 0);
}

TEST(CAnimations, PausesBeforeEveryPassWhenTheDelayHasAMax) {
    FlipBook book;
    CAnimations anims({book.Anim("wave", 1, false, RangeData(1.f, 2.f)), book.Anim("still", 0)});
    book.Watch(anims);
    anims.Play("wave");
    for (int i = 0; i < 10; ++i) anims.Update(0.1f);  // 1 s: always within the pause
    EXPECT_TRUE(book.shown.empty());
    int quiet = 0;
    // At most 1 s of a 2 s pause is left, which is ten silent updates, with one to spare for
    // rounding.
    while (book.shown.size() < 3) {
        std::size_t before = book.shown.size();
        anims.Update(0.1f);
        if (book.shown.size() == before) ++quiet;
    }
    EXPECT_LE(quiet, 11);
    // The pass wrapped: a new pause of at least 1 s before the second pass.
    std::size_t atWrap = book.shown.size();
    anims.Update(0.11f);
    anims.Update(0.11f);
    for (int i = 0; i < 9; ++i) anims.Update(0.1f);
    // The nine updates of 0.1 s stay below the shortest pause, so only the two before them may
    // report a frame.
    EXPECT_LE(book.shown.size(), atWrap + 2);

    book.shown.clear();
    anims.Play("still");  // a delay whose max is 0 never pauses
    anims.Update(0.05f);
    EXPECT_EQ(book.shown, (std::vector<int>{0}));
}

TEST(CAnimations, UnknownIdStopsWhatPlaysAndLogs) {
    Platform::Log::SetQuiet(true);
    // Emptied so that the last message can only come from this test.
    Platform::Log::ClearMessages();
    FlipBook book;
    CAnimations anims({book.Anim("walk", -1)});
    book.Watch(anims);
    bool done = false;
    anims.Play("walk", [&] { done = true; });
    anims.Update(0.05f);
    anims.Play("run");
    anims.Update(0.5f);
    EXPECT_FALSE(anims.IsPlaying());
    // Being stopped isn't finishing: the callback of the interrupted animation must not run.
    EXPECT_FALSE(done);
    EXPECT_EQ(book.shown.size(), 1u);
    // Must be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(Platform::Log::Messages().empty());
    EXPECT_NE(Platform::Log::Messages().back().find("Can't find anim with id=run"), std::string::npos);
}

TEST(CAnimations, OnDoneMayPlayTheNextAnimation) {
    FlipBook book;
    AnimData single = book.Anim("pop", 0);
    single.sprites = {book.frames[2]};
    CAnimations anims({single, book.Anim("walk", -1)});
    book.Watch(anims);
    // Play is called from inside Update, so ending "pop" must not clear the state that "walk" has
    // just set.
    anims.Play("pop", [&] { anims.Play("walk"); });
    anims.Update(0.05f);  // a one-frame pass ends as soon as it shows its frame
    EXPECT_TRUE(anims.IsPlaying());
    EXPECT_EQ(anims.Current()->id, "walk");
    anims.Update(0.05f);
    // "pop" holds only the third sprite, hence the 2; "walk" shows its first frame on the next
    // update, not in the one that started it.
    EXPECT_EQ(book.shown, (std::vector<int>{2, 0}));
}

TEST(CAnimations, AnimationWithoutFramesEndsAtOnce) {
    AnimData empty;
    empty.id = "none";
    empty.duration = RangeData(0.1f);
    CAnimations anims({empty});
    int done = 0, shown = 0;
    anims.CurSprite.Add([&](const std::shared_ptr<Platform::Sprite>&) { ++shown; });
    anims.Play("none", [&] { ++done; });
    anims.Update(0.05f);
    // With no frame to wait for, the pass still has to finish and call back once, without reading
    // a sprite from the empty list.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown, 0);
}
