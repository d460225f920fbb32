/*
 * Walks, clones, searches, destroys and reorders objects in a small tree. Tree fixes the shape and
 * sibling order that the expected lists rely on, and Names turns a parent's children into text for
 * comparison. The walking helpers are steered by the return value of their callback, and destroyed
 * objects stay in the tree until a frame has run.
 */
#include "engine/SceneObjectExt.h"

#include <gtest/gtest.h>

#include "engine/ComponentExt.h"
#include "engine/ZSiblingOrderRecorder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/support/TestWorld.h"

using Platform::SceneObject;
using Zorvel::ComponentExt;
using Zorvel::SceneObjectExt;

namespace {

// root: a (a1 (a1x), a2), b
struct Tree {
    // Declaration order matters: each object needs its parent to exist already, and siblings take
    // their order from their creation.
    TestSupport::TestWorld world;
    SceneObject& root = world->CreateObject("root");
    SceneObject& a = world->CreateObject("a", &root);
    SceneObject& a1 = world->CreateObject("a1", &a);
    SceneObject& a1x = world->CreateObject("a1x", &a1);
    SceneObject& a2 = world->CreateObject("a2", &a);
    SceneObject& b = world->CreateObject("b", &root);
};

std::vector<std::string> Names(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& c : parent.Children()) names.push_back(c->Name());
    return names;
}

}  // namespace

TEST(SceneObjectExt, IterateChildrenDescendsOnlyWhereThePredicateSays) {
    Tree tree;
    std::vector<std::string> visited;
    // Returning true lets the walk enter the children of the object just visited, before it moves
    // on to the next sibling.
    SceneObjectExt::IterateChildren(tree.root, [&](SceneObject& o) {
        visited.push_back(o.Name());
        return o.Name() != "a1";
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a2", "b"}));  // a1 visited, a1x not

    visited.clear();
    // The false returned for a itself does not stop the visit to its direct children; it only
    // keeps the walk from going below them, so a1x is missing.
    SceneObjectExt::IterateSelfAndChildren(tree.a, [&](SceneObject& o) {
        visited.push_back(o.Name());
        return false;
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a2"}));

    visited.clear();
    // The climb starts at the parent, not at a1x itself, and false ends it after the current
    // visit, so root is not reached.
    ComponentExt::IterateParent(tree.a1x.GetTransform(), [&](Platform::Transform& t) {
        visited.push_back(t.Object().Name());
        return t.Object().Name() != "a";
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a1", "a"}));
}

TEST(SceneObjectExt, ClonesKeepLocalPlacementAndTakeTheGivenName) {
    Tree tree;
    auto& sr = tree.a1.AddComponent<Platform::SpriteRenderer>();
    tree.a1.GetTransform().SetLocalPosition({1, 2, 0});
    // The new parent is shifted so that local and world position differ; the clone must keep the
    // local (1, 2, 0).
    tree.b.GetTransform().SetLocalPosition({10, 0, 0});
    auto* named = ComponentExt::Clone<Platform::SpriteRenderer>(sr, &tree.b, "copy");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Object().Name(), "copy");
    EXPECT_EQ(named->Object().Parent(), &tree.b);
    EXPECT_EQ(named->GetTransform().LocalPosition(), Platform::Vec3(1, 2, 0));
    // Without a name the clone takes its source's name, with nothing appended.
    auto* unnamed = SceneObjectExt::Clone<Platform::SpriteRenderer>(tree.a1, &tree.b);
    EXPECT_EQ(unnamed->Object().Name(), "a1");

    std::vector<Platform::SpriteRenderer*> list{&sr};
    int cloned = 0;
    // The number is how many clones to add, so one entry becomes 1 + 2 = 3. They join the list and
    // share the parent of the original.
    ComponentExt::CloneToParent<Platform::SpriteRenderer>(list, 2,
                                                          [&](Platform::SpriteRenderer*) { ++cloned; });
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(cloned, 2);
    EXPECT_EQ(list[2]->Object().Parent(), &tree.a);
    std::vector<Platform::SpriteRenderer*> empty;
    ComponentExt::CloneToParent<Platform::SpriteRenderer>(empty, 2);  // nothing to clone
    EXPECT_TRUE(empty.empty());
}

TEST(SceneObjectExt, FindingComponents) {
    Tree tree;
    auto* own = &tree.a.AddComponent<Platform::SpriteRenderer>();
    auto* deep = &tree.a1x.AddComponent<Platform::SpriteRenderer>();
    auto* side = &tree.a2.AddComponent<Platform::SpriteRenderer>();
    tree.a2.SetActive(false);
    // The renderer on a itself is left out. The flag true also includes inactive objects, which is
    // why side drops out in the next check.
    EXPECT_EQ(ComponentExt::GetComponentsWithoutSelf<Platform::SpriteRenderer>(tree.a, true),
              (std::vector<Platform::SpriteRenderer*>{deep, side}));
    EXPECT_EQ(ComponentExt::GetComponentsWithoutSelf<Platform::SpriteRenderer>(tree.a, false),
              (std::vector<Platform::SpriteRenderer*>{deep}));
    int seen = 0;
    // Unlike the search above, this one includes the renderer on the starting object, so own, deep
    // and side make three.
    auto all = SceneObjectExt::GetComponentsInChildrenWithCallback<Platform::SpriteRenderer>(
        tree.a, true, [&](Platform::SpriteRenderer&) { ++seen; });
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(SceneObjectExt::HasComponent<Platform::SpriteRenderer>(tree.a));
    EXPECT_FALSE(SceneObjectExt::HasComponent<Platform::SpriteRenderer>(tree.b));
    EXPECT_TRUE(ComponentExt::Same(own, own));
    EXPECT_FALSE(ComponentExt::Same(own, deep));
    EXPECT_FALSE(ComponentExt::Same(own, nullptr));

    // The parent is moved first, since moving a later would carry a1x and a2 along. Seen from the
    // origin, own is 9 away while deep and side are both 3 away, because z = 5 is ignored.
    own->GetTransform().SetPosition({0, 9, 0});
    tree.a1x.GetTransform().SetPosition({3, 0, 0});
    tree.a2.GetTransform().SetPosition({-3, 0, 5});
    EXPECT_EQ(ComponentExt::GetNearestDistance<Platform::SpriteRenderer>({own, deep, side}, {0, 0}),
              deep);  // tie: earliest
    EXPECT_EQ(ComponentExt::GetNearestDistance<Platform::SpriteRenderer>({}, {0, 0}), nullptr);
}

TEST(SceneObjectExt, DestroyChildrenAtTheEndOfTheFrame) {
    Tree tree;
    SceneObjectExt::DestroyChildren(tree.a);
    // Destruction is deferred, so both children are still counted until the frame ends.
    EXPECT_EQ(tree.a.ChildCount(), 2u);
    tree.world.Frames(1);
    EXPECT_EQ(tree.a.ChildCount(), 0u);
    EXPECT_EQ(tree.root.ChildCount(), 2u);
}

TEST(ZSiblingOrderRecorder, RestoresTheRecordedOrder) {
    Tree tree;
    // The order is recorded on construction and covers deeper levels too, as the check on a's
    // children shows.
    Zorvel::Generic::ZSiblingOrderRecorder recorder(tree.root.GetTransform());
    tree.a.GetTransform().SetAsLastSibling();
    tree.a2.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Names(tree.root), (std::vector<std::string>{"b", "a"}));
    recorder.Reset();
    EXPECT_EQ(Names(tree.root), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(tree.a), (std::vector<std::string>{"a1", "a2"}));

    // A recorded child that went away since is left out.
    tree.world->Destroy(&tree.a1);
    tree.world.Frames(1);
    // This child was not recorded; Reset leaves it in front of a2.
    tree.world->CreateObject("late", &tree.a).GetTransform().SetAsFirstSibling();
    recorder.Reset();
    EXPECT_EQ(Names(tree.a), (std::vector<std::string>{"late", "a2"}));
}
