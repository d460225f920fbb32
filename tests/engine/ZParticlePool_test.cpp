/*
 * Checks a pool of particle effects cloned from templates, without a scene file. Initialising the
 * controller makes the hidden copies, Activate places and starts one, and the controller's update
 * returns those that have finished. Two templates cover both behaviours: a fixed one that ends by
 * itself, and a looping one that grows and has to be stopped. Time passes through Step alone, so
 * effects and pool stay in a fixed order.
 */
#include "engine/ZParticlePool.h"

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/ISceneStarter.h"
#include "engine/ZParticleObject.h"
#include "platform/support/TestWorld.h"

using Platform::ParticleEffect;
using Platform::Vec3;
using Zorvel::TwoDee::ZParticleObject;
using Zorvel::TwoDee::ZParticlePool;

namespace {

// Initialising a controller needs a starter to be passed; this one offers no engine and no other
// controllers.
class NoStarter : public Zorvel::Core::ISceneStarter {
public:
    Zorvel::Core::ZEngine* Engine() const override { return nullptr; }
    const std::vector<Zorvel::Core::ISceneController*>& Controllers() const override { return none_; }

private:
    std::vector<Zorvel::Core::ISceneController*> none_;
};

// Templates: "sparkle" (one burst that lives 0.25 s; 2 copies, fixed) and "steam" (looping; 2 copies,
// grows when dry), both placed at z -1.
class ParticlePool : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto* t : {&sparkle_, &steam_}) {
            t->GetTransform().SetLocalPosition({0, 0, -1});
            auto& effect = t->AddComponent<ParticleEffect>();
            // With no steady emission, the particles come from the single burst, which makes their
            // number and their lifetime predictable.
            effect.emissionRate = 0;
            effect.bursts = {{0, 1}};
            effect.duration = 0.25f;
            effect.startLifetime = 0.25f;
            effect.looping = t == &steam_;
        }
        // Effect, id, number of copies made at the start, and whether the id may grow when none is
        // free.
        pool.templates = {{sparkle_.GetComponent<ParticleEffect>(), "sparkle", 2, false},
                          {steam_.GetComponent<ParticleEffect>(), "steam", 2, true}};
        pool.InitSceneController(starter_);
    }
    // A frame as the scene runs it: the effects simulate, then the pool's controller update.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The effects must simulate before the pool looks at them, otherwise a finished effect
            // would be noticed one frame late.
            world.Frames(1, 0.125f);
            pool.UpdateSceneController(0.125f);
        }
    }

    TestSupport::TestWorld world;
    Platform::SceneObject sparkle_{"Sparkle"}, steam_{"Steam"};
    NoStarter starter_;
    // A reference to a component owned by the world, so world must stay declared above it: members
    // are initialised in order of declaration.
    ZParticlePool& pool = world->CreateObject("Pool").AddComponent<ZParticlePool>();
};

TEST_F(ParticlePool, ClonesEveryEffectBeforeTheFirstFrameStoppedAndHidden) {
    // Two copies of each template, in template order: 0 and 1 are sparkle, 2 and 3 steam. SetUp
    // has already initialised the pool, but no frame has run.
    auto objects = pool.Objects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(pool.Object().ChildCount(), 4u);
    for (ZParticleObject* obj : objects) {
        EXPECT_EQ(obj->Particle()->Object().Parent(), &pool.Object());
        EXPECT_FALSE(obj->Particle()->Object().IsActiveSelf());
        EXPECT_FALSE(obj->IsPlaying());
        EXPECT_EQ(obj->Position().z, -1);
    }
    EXPECT_EQ(objects[0]->Particle()->Object().Name(), "Sparkle");
    EXPECT_EQ(objects[2]->ObjId(), "steam");
}

TEST_F(ParticlePool, AFixedIdRunsDryAndReusesAnEffectOnceItHasStoppedByItself) {
    auto objects = pool.Objects();
    ZParticleObject* a = pool.Activate("sparkle", {1, 2, 5});
    ZParticleObject* b = pool.Activate("sparkle", {3, 4, 5});
    EXPECT_EQ(a, objects[0]);
    EXPECT_EQ(b, objects[1]);
    EXPECT_EQ(a->Position(), Vec3(1, 2, -1)) << "the effect keeps its own z";
    EXPECT_TRUE(a->Particle()->Object().IsActiveSelf());
    // Both copies are out and sparkle may not grow, so the call gives null instead of taking an
    // effect that is still playing.
    EXPECT_EQ(pool.Activate("sparkle", {}), nullptr);

    Step();
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->Particle()->Particles()[0].position, Platform::Vec2(1, 2)) << "emitted where it was placed";
    // Three steps of 0.125 s make 0.375 s, past the 0.25 s that both emission and particle last.
    Step(2);  // emission over after 0.25 s, the particle dead
    EXPECT_FALSE(a->Particle()->Object().IsActiveSelf()) << "back in the pool, hidden";
    EXPECT_TRUE(pool.Pool().ActiveObjects().empty());
    EXPECT_EQ(pool.Activate("sparkle", {}), a);
    EXPECT_EQ(pool.Objects().size(), 4u);
}

TEST_F(ParticlePool, AGrowingIdClonesItsInitCountWhenDryAndHandsOutTheFirstNewCopy) {
    pool.Activate("steam", {});
    pool.Activate("steam", {});
    // With both copies active, steam clones its starting count again, two, which takes the total
    // from 4 to 6. The first new copy, at index 4, is handed out; the other waits for the next
    // call.
    ZParticleObject* third = pool.Activate("steam", {});
    ASSERT_EQ(pool.Objects().size(), 6u);
    EXPECT_EQ(third, pool.Objects()[4]);
    EXPECT_EQ(pool.Activate("steam", {}), pool.Objects()[5]);
    EXPECT_EQ(pool.Objects().size(), 6u);
    EXPECT_EQ(pool.Object().ChildCount(), 6u);
}

TEST_F(ParticlePool, LoopingEffectsStayUntilStoppedEarliestFirstAndComeBackOldestFirst) {
    ZParticleObject* a = pool.Activate("steam", {});
    ZParticleObject* b = pool.Activate("steam", {});
    // 2.5 s is ten times the effect's duration; looping keeps it from being collected.
    Step(20);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(pool.Pool().ActiveObjects().size(), 2u);

    EXPECT_TRUE(pool.Stop("steam"));
    EXPECT_FALSE(a->Particle()->Object().IsActiveSelf()) << "the earliest activated goes first";
    EXPECT_TRUE(b->Particle()->Object().IsActiveSelf());
    // The id is matched without regard to case or outer spaces, and b is now the earliest one
    // active.
    EXPECT_TRUE(pool.Stop(" Steam"));
    EXPECT_FALSE(pool.Stop("steam")) << "none active";
    Step(4);
    // The queue follows the order of stopping: a was stopped before b, so it comes out first.
    EXPECT_EQ(pool.Activate("steam", {}), a);
    EXPECT_EQ(pool.Activate("steam", {}), b);
    EXPECT_TRUE(a->Particle()->IsEmitting());
    // Nothing has been simulated since the restart, so the new burst is still to come and a count
    // above 0 would be left over from the previous run.
    EXPECT_EQ(a->Particle()->ParticleCount(), 0u) << "a reused effect starts without old particles";
}

TEST_F(ParticlePool, AnUnknownIdPlaysNothing) {
    // An id without a template has nothing to clone, so even growing cannot help.
    EXPECT_EQ(pool.Activate("confetti", {}), nullptr);
    EXPECT_FALSE(pool.Stop("confetti"));
}

}  // namespace
