/*
 * Drags a tool with injected pointer events and checks where it goes and which of its drag events
 * fire. Press, move and release pass through the pointer scene to the tool's collider and
 * ZDraggable, and the tool's handlers append to one list, with the position at the moment of the
 * call. The last test leaves the ZDraggable out to see how the tool copes without it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "food/KivFoodGameController.h"
#include "food/KivFoodGameDraggable.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/support/PointerScene.h"

namespace {

using Kiv::Food::KivFoodGameDraggable;
using Platform::Vec2;
using Lines = std::vector<std::string>;

// A 2 x 2 tool at the origin with its draggable and box collider, initialised by a controller that was
// never started; the pointer scene's camera maps world (x, y) to pixel (960 + 60x, 540 + 60y).
class DraggableTest : public ::testing::Test, public TestSupport::PointerScene {
protected:
    // The world comes from the PointerScene base, which is built before the members that create
    // objects in it. Box and ZDraggable are added before InitGameObject, because a tool
    // initialised without its ZDraggable reports an error and cannot be disabled.
    DraggableTest()
        : gc(world->CreateObject("Game").AddComponent<Kiv::Food::KivFoodGameController>()),
          toolObject(Box("Spoon", {0, 0})) {
        toolObject.AddComponent<Zorvel::TwoDee::ZDraggable>();
        tool = &toolObject.AddComponent<KivFoodGameDraggable>();
        gc.renderCamera = camera;
        tool->InitGameObject(gc);
        tool->OnStartDrag += [this] { seen.push_back("start"); };
        tool->OnDragging += [this] { seen.push_back("at " + At()); };
        tool->OnEndDrag += [this] { seen.push_back("end"); };
    }
    // The cast cuts towards zero, so 2.9 would read as 2; the paths in the tests therefore stop at
    // whole units.
    std::string At() const {
        Platform::Vec3 p = toolObject.GetTransform().Position();
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    // Runs a frame after each injected event so that they are handled one at a time. The path
    // needs at least one point, and the first must lie on the tool for the press to reach it.
    void Drag(std::initializer_list<Vec2> path) {
        auto it = path.begin();
        events.InjectPress(0, ToScreen(*it));
        world.Frames(1);
        for (++it; it != path.end(); ++it) {
            events.InjectMove(0, ToScreen(*it));
            world.Frames(1);
        }
        events.InjectRelease(0);
        world.Frames(1);
    }
    Lines Take() { return std::exchange(seen, {}); }

    Kiv::Food::KivFoodGameController& gc;
    Platform::SceneObject& toolObject;
    KivFoodGameDraggable* tool = nullptr;
    Lines seen;
};

TEST_F(DraggableTest, TheToolFollowsTheFingerAndTellsWhenTheDragStartsMovesAndEnds) {
    Drag({{0, 0}, {2, 1}, {4, 3}});
    // The press at 0,0 tells nothing. The move to 2,1 starts the drag and places the tool twice,
    // the move to 4,3 places it once, and the release gives "end".
    EXPECT_EQ(Take(), (Lines{"start", "at 2,1", "at 2,1", "at 4,3", "end"}))
        << "the start of the drag and its first step both place the tool; nothing moves after the end";
    EXPECT_EQ(At(), "4,3");
    EXPECT_EQ(toolObject.GetTransform().Position().z, 0);
}

TEST_F(DraggableTest, ADisabledToolNeitherFollowsNorTellsNorBlocksTouchesUntilEnabledAgain) {
    // Shares the tool's place and size one layer lower, so it can show whether a press at the
    // origin passes through.
    auto& below = Box("Below", {0, 0}, {2, 2}, -1);
    Record(below, "below");
    tool->SetDisabled(true);
    EXPECT_TRUE(tool->Disabled());
    EXPECT_FALSE(toolObject.GetComponent<Platform::Collider2D>()->enabled);
    Drag({{0, 0}, {3, 0}});
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(At(), "0,0");
    EXPECT_FALSE(TestSupport::PointerRecorder::Journal().empty())
        << "the touch went through to what lies below";

    tool->SetDisabled(false);
    EXPECT_TRUE(toolObject.GetComponent<Platform::Collider2D>()->enabled);
    // The press can start at the origin again because the disabled drag left the tool there.
    Drag({{0, 0}, {-3, 0}});
    EXPECT_EQ(Take(), (Lines{"start", "at -3,0", "at -3,0", "end"}));
}

TEST(DraggableParts, AToolWithoutItsDraggableSaysSoOnceAndStaysPut) {
    TestSupport::TestWorld world;
    auto& gc = world->CreateObject("Game").AddComponent<Kiv::Food::KivFoodGameController>();
    auto& tool = world->CreateObject("Kitchen").AddComponent<KivFoodGameDraggable>();
    tool.InitGameObject(gc);
    // Initialised twice on purpose: the missing part must be reported once per tool and not once
    // per call.
    tool.InitGameObject(gc);
    int reported = 0;
    for (const std::string& m : Platform::Log::Messages())
        if (m.find("/Kitchen") != std::string::npos && m.find("ZDraggable") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
    tool.SetDisabled(true);
    EXPECT_FALSE(tool.Disabled()) << "there is nothing to disable";
}

}  // namespace
