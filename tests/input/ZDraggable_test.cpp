/*
 * Drives a draggable box with injected presses, moves and releases and checks which of its start,
 * position and end events come, and in what order. The fixture turns each event into a short text
 * in one journal; a test moves the pointer, then takes the journal and compares it with the
 * expected sequence.
 */
#include <gtest/gtest.h>

#include "input/ZDraggable.h"
#include "platform/support/PointerScene.h"

using namespace Platform;
using Zorvel::TwoDee::ZDraggable;
using Journal = std::vector<std::string>;

namespace {

class ZDraggableTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    ZDraggableTest() : draggable(Box("tool", {0, 0}).AddComponent<ZDraggable>()) {
        draggable.InitDraggable(camera);
        draggable.OnDragStart.Add([this](const PointerEventData&) { seen.push_back("start"); });
        draggable.OnDragEnd.Add([this](const PointerEventData&) { seen.push_back("end"); });
        draggable.OnDragging.Add([this](Vec2 p) {
            char text[48];
            std::snprintf(text, sizeof text, "at %g,%g", p.x, p.y);
            seen.push_back(text);
        });
    }
    // Hands the journal over and leaves it empty, so each check sees what happened since the one
    // before.
    Journal Take() { return std::exchange(seen, {}); }

    ZDraggable& draggable;
    Journal seen;
};

TEST_F(ZDraggableTest, ADragStartsAndEndsOnceAndReportsEveryPositionWithTheOffset) {
    // The offset is added to the reported position: the pointer at (2, 3) gives "at 2,4".
    draggable.offset = {0, 1};
    Press(0, {0, 0});
    Move(0, {2, 3});
    Move(0, {1, 1});
    Release(0, {2, 3});
    EXPECT_EQ(Take(), (Journal{"start", "at 2,4", "at 2,4", "at 1,2", "end", "at 2,4"}))
        << "begin-drag and its first step both report; the release ends the focus, then the end of the drag "
           "reports one last position and ends nothing more";
    EXPECT_FALSE(draggable.IsFocus());
}

TEST_F(ZDraggableTest, APressThatNeverMovesStillStartsAndEnds) {
    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_EQ(Take(), (Journal{"start", "end"}));
}

TEST_F(ZDraggableTest, DisablingWhileFocusedKeepsTheFocusForTheNextPress) {
    Press(0, {0, 0});
    // Disabled after the press took the focus: the move reports nothing and the release leaves the
    // focus set.
    draggable.Disabled = true;
    Move(0, {2, 0});
    Release(0, {2, 0});
    EXPECT_EQ(Take(), (Journal{"start"}));
    EXPECT_TRUE(draggable.IsFocus());

    draggable.Disabled = false;
    Press(0, {0, 0});
    Release(0, {0, 0});
    EXPECT_EQ(Take(), (Journal{"end"})) << "still focused: no new start, and the release ends it";
    EXPECT_FALSE(draggable.IsFocus());
}

}  // namespace
