/*
 * Loads the grater scene and checks the chain from finger to pizza: a moving drag rubs the block
 * to and fro, and the block lays pieces on the target where there is room. Crumbs and sound
 * accompany the drag and are looked up in the particle pool and the world. Some tests call the
 * target's OnGrate directly to place pieces at exact points; the others press and move the finger,
 * which stays down until the test releases it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGameGratterPiece.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/support/FoodWorld.h"
#include "platform/events/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

using Kiv::Food::KivFoodGameGratter;
using Kiv::Food::KivFoodGameGratterTarget;
using Platform::Vec2;

constexpr float Near = 1e-3f;

struct Grating : ::testing::Test {
    // The frame after loading lets the scene start before the grater and its target are used. A
    // failed load ends here, and the test body is then skipped.
    void SetUp() override {
        ASSERT_TRUE(app.Load("Grater")) << app.world->LastLoadError();
        app.Frames(1);
        grater = app.Find<KivFoodGameGratter>();
        target = app.Find<KivFoodGameGratterTarget>();
    }
    std::string Block() const { return grater->srObject->sprite->ResourcePath(); }
    Vec2 BlockAt() const { return grater->srObject->GetTransform().Position().XY(); }
    Vec2 At(Vec2 world) const { return app.ScreenPoint(world); }
    // Counts visible crumbs only, since the pool's list can also hold particles that are switched
    // off.
    int CrumbsShown() const {
        int shown = 0;
        for (auto* p : app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects())
            if (p->ObjId() == "crumbs" && p->Particle()->Object().IsActiveSelf()) ++shown;
        return shown;
    }
    // Drags the grater from its place to `to` in frame steps of `step` (the finger stays down).
    void DragAlong(Vec2 to, float step) {
        Vec2 at = grater->GetTransform().Position().XY();
        app.Press(At(at));
        while (Vec2::Distance(at, to) > 1e-4f) {
            Vec2 d = to - at;
            at = d.Length() <= step ? to : at + d.Normalized() * step;
            app.MoveTo(At(at));
        }
    }

    FoodTest::FoodWorld app;
    KivFoodGameGratter* grater = nullptr;
    KivFoodGameGratterTarget* target = nullptr;
};

TEST_F(Grating, APieceNeedsAUnitOfRoomFromEveryPieceBefore) {
    struct Case {
        Vec2 first, second;
        std::size_t pieces;
    } cases[] = {{{10, 5}, {10.99f, 5}, 1}, {{10, -5}, {11, -5}, 2}, {{-2, -5}, {-2, -5}, 1}};
    // Pieces pile up over the cases, so only the growth is compared. The cases lie far apart and
    // do not take each other's room: 0.99 units between two points gives one piece, exactly 1
    // gives two, and the same point twice gives one.
    std::size_t made = 0;
    for (const Case& c : cases) {
        target->OnGrate(c.first);
        target->OnGrate(c.second);
        EXPECT_EQ(target->Pieces().size() - made, c.pieces) << c.second.x << "," << c.second.y;
        made = target->Pieces().size();
    }
    Vec2 last = target->Pieces().back()->GetTransform().Position().XY();
    EXPECT_NEAR(last.x, -2, Near);
    EXPECT_NEAR(last.y, -5, Near);
}

TEST_F(Grating, OnlyDragPositionsRubTheBlockAndLayPiecesWhereTheBlockPasses) {
    // The grater stands at -8,0, and the finger stays on it for half a second without moving.
    app.Press(At({-8, 0}));
    app.Frames(30);
    EXPECT_TRUE(target->Pieces().empty()) << "a held grater that does not move grates nothing";
    EXPECT_NEAR(BlockAt().x, -8, Near);
    EXPECT_EQ(CrumbsShown(), 1) << "the crumbs come with the press";
    app.Release(At({-8, 0}));
    EXPECT_EQ(CrumbsShown(), 0);

    // Onto the pizza, then across it at a tenth of a unit a frame: the block rubs 0.3 units to either
    // side, 1 unit below the finger.
    DragAlong({1, 2}, 0.1f);
    app.Release(At({1, 2}));
    // Counted after the first drag, which climbs from y = 0 to 2 and may lay pieces at other
    // heights. Only those of the level stroke that follows are held to y = 1.
    std::size_t before = target->Pieces().size();
    DragAlong({7, 2}, 0.1f);
    ASSERT_GE(target->Pieces().size() - before, 5u);
    for (std::size_t i = 0; i < target->Pieces().size(); ++i) {
        Vec2 p = target->Pieces()[i]->GetTransform().Position().XY();
        if (i >= before) {
            EXPECT_NEAR(p.y, 1, Near) << "the block's height, 1 below the finger";
        }
        // Spacing is checked between all pairs, pieces of the first drag included, since a new
        // piece must keep clear of old strokes as well.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(Vec2::Distance(p, target->Pieces()[j]->GetTransform().Position().XY()), 1 - Near);
    }
    EXPECT_EQ(CrumbsShown(), 1);
    Vec2 crumbs = app.Find<Zorvel::TwoDee::ZParticlePool>()->Objects()[1]->Position().XY();
    EXPECT_NEAR(crumbs.x, 7, Near) << "the crumbs follow the grater";
    EXPECT_EQ(app.Playing("grate"), 1) << "one rubbing sound at a time";
    app.Release(At({7, 2}));
    EXPECT_EQ(CrumbsShown(), 0);
}

TEST_F(Grating, TheBlockLooksGratedOnlyAfterItsFirstHalfStrokeOfMovingDrag) {
    // A half stroke takes 30 frames of moving drag. These 29 moves stop just short of it, with the
    // offset near 0.3 * 28 / 30 = 0.28.
    app.Press(At({-8, 0}));
    float x = -8;
    for (int frame = 0; frame < 29; ++frame) app.MoveTo(At({x += 0.05f, 0}));
    EXPECT_EQ(Block(), "decorating/cheeseBlock");
    float lastX = BlockAt().x - grater->GetTransform().Position().x;
    EXPECT_NEAR(lastX, 0.3f * 28 / 30, 0.05f) << "rubbed towards +0.3 with the moving drag time";
    // Sixty held frames would finish the half stroke if holding counted. The three moves after
    // them bring the total to 32, past the 30 needed, and the sprite changes.
    app.Frames(60);
    EXPECT_EQ(Block(), "decorating/cheeseBlock") << "holding still does not rub";
    for (int frame = 0; frame < 3; ++frame) app.MoveTo(At({x += 0.05f, 0}));
    EXPECT_EQ(Block(), "decorating/cheeseBlockGrated");
}

// Pieces are made at run time and are no game objects: the runtime's per-frame hook fades them in.
TEST_F(Grating, PiecesFadeInByThemselves) {
    target->OnGrate({4, 0});
    Kiv::Food::KivFoodGameGratterPiece* piece = target->Pieces().front();
    EXPECT_TRUE(piece->Object().IsActiveSelf());
    EXPECT_EQ(piece->sr->color.a, 0);
    // Half the alpha after 9 frames means a fade of about 18. The ten further frames make 19, one
    // more than needed, so the end value can be compared exactly.
    app.Frames(9);
    EXPECT_NEAR(piece->sr->color.a, 0.5f, 0.02f);
    app.Frames(10);
    EXPECT_EQ(piece->sr->color.a, 1);
    EXPECT_FALSE(piece->IsFading());
}

TEST_F(Grating, ForceDoneCompletesTheTargetAndDisablesTheGraterAndMeltHidesThePieces) {
    target->OnGrate({2, 0});
    target->OnGrate({5, 0});
    // Leaves a drag going with crumbs in the air, so that ForceDone has to stop both.
    app.Press(At({-8, 0}));
    app.MoveTo(At({-7, 0}));
    grater->ForceDone();
    EXPECT_TRUE(target->IsDone.Value());
    EXPECT_EQ(CrumbsShown(), 0) << "the crumbs stop with the target done";
    for (auto* piece : target->Pieces()) EXPECT_TRUE(piece->Object().IsActiveSelf());
    app.Frames(1);
    EXPECT_EQ(app.Playing("done"), 1);
    EXPECT_TRUE(grater->Disabled());
    EXPECT_FALSE(grater->GetComponent<Platform::Collider2D>()->enabled)
        << "it neither takes nor blocks touches";
    // The finger has been down since the press, so a grater still enabled would follow it to 0.
    app.MoveTo(At({0, 0}));
    EXPECT_NEAR(grater->GetTransform().Position().x, -7, Near) << "it no longer follows the finger";
    app.Release(At({0, 0}));

    // Hides the pieces through their common parent and shows the melted sprite in their place; the
    // target stays done.
    target->Melt();
    EXPECT_FALSE(target->parentPieces->IsActiveSelf());
    EXPECT_TRUE(target->srMelt->Object().IsActiveSelf());
    EXPECT_TRUE(target->IsDone.Value());
}

}  // namespace
