/*
 * Checks the life of particle effects from emission to drawing, mostly by stepping a world in
 * frames of 0.25 s, a step that floats hold exactly, and comparing counts. Play starts the rounds
 * of bursts and rate, Emit adds particles at once without them, and each world frame ages and
 * moves what is alive. An effect counts as playing while it emits or still has particles, and by
 * default its child effects are included. The last tests cover reading effects from a scene file
 * and the JSON forms of a range.
 */
#include "platform/particles/ParticleEffect.h"
#include "platform/app/PlatformComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldJson.h"
#include "platform/support/TestWorld.h"

using namespace Platform;

namespace {

class Particles : public ::testing::Test {
protected:
    // An effect that emits only what a test asks for, straight to the right at 2 units a second.
    ParticleEffect& MakeEffect(const std::string& name = "Effect", SceneObject* parent = nullptr) {
        auto& effect = world->CreateObject(name, parent).AddComponent<ParticleEffect>();
        // Silences the effect's own emission, and the long lifetime below keeps particles from
        // dying during a short test. Tests that need a rate, a burst or an early death set it
        // themselves.
        effect.emissionRate = 0;
        effect.spread = 0;
        effect.direction = 0;
        effect.startSpeed = 2;
        effect.startLifetime = 10;
        return effect;
    }
    // The particle counts after each of `frames` frames.
    std::vector<std::size_t> Counts(const ParticleEffect& effect, int frames, float dt = 0.25f) {
        std::vector<std::size_t> counts;
        for (int i = 0; i < frames; ++i) {
            world.Frames(1, dt);
            counts.push_back(effect.ParticleCount());
        }
        return counts;
    }
    TestSupport::TestWorld world{{"tests/platform/fixtures"}, true};
};

using Sizes = std::vector<std::size_t>;

TEST_F(Particles, EmitInBurstsAndAtTheirRateWithinTheDurationOfEachRound) {
    struct Case {
        const char* what;
        bool looping;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        Sizes counts;  // after each frame of 0.25 s; the effect lasts 1 s a round
    } cases[] = {
        {"bursts at their times, once", false, 0, {{0, 5}, {0.5f, 3}}, 100, {5, 5, 8, 8, 8, 8}},
        {"bursts again every round", true, 0, {{0, 5}, {0.5f, 3}}, 100, {5, 5, 8, 8, 13, 13}},
        {"a rate of 6 a second", false, 6, {}, 100, {1, 3, 4, 6, 6, 6}},
        {"no more than maxParticles", true, 0, {{0, 15}}, 10, {10, 10, 10, 10, 10, 10}},
    };
    // A frame covers its start but not its end: the burst at 0.5 s shows after the third frame,
    // not the second. The looping case adds 5 again in the fifth frame, 8 + 5 = 13. At 6 a second
    // a frame is worth 1.5 particles, and the fraction is carried over, giving 1, 3, 4 and 6. A
    // burst of 15 under a limit of 10 is cut to 10.
    for (const Case& c : cases) {
        ParticleEffect& effect = MakeEffect(c.what);
        effect.looping = c.looping;
        effect.emissionRate = c.rate;
        effect.bursts = c.bursts;
        effect.maxParticles = c.maxParticles;
        effect.Play();
        EXPECT_TRUE(effect.IsPlaying()) << c.what;
        EXPECT_EQ(Counts(effect, 6), c.counts) << c.what;
        // After 1.5 s a single round of 1 s is over, so only the looping effects still emit,
        // though particles of all of them are alive.
        EXPECT_EQ(effect.IsEmitting(), c.looping) << c.what;
    }
}

TEST_F(Particles, PlayUntilTheEmissionIsOverAndTheLastParticleHasDied) {
    struct Case {
        float duration;
        float lifetime;
        int framesPlaying;  // frames of 0.25 s after which the effect still plays
    } cases[] = {
        {1, 0.5f, 3},   // emission ends with the 4th frame, the burst died in the 3rd
        {0.5f, 2, 8},   // the burst dies with the 9th frame (2 s after the 1st)
        {0, 0.25f, 1},  // an effect of no length still gives its burst at 0
    };
    for (const Case& c : cases) {
        ParticleEffect& effect = MakeEffect();
        effect.duration = c.duration;
        effect.startLifetime = c.lifetime;
        effect.bursts = {{0, 4}};
        effect.Play();
        int frames = 0;
        // The limit of 50 frames turns an effect that never ends into a failed check instead of a
        // hanging test.
        while (effect.IsPlaying() && frames < 50) {
            world.Frames(1, 0.25f);
            ++frames;
        }
        // The loop also counts the frame in which the effect ended, hence the 1 taken off. A
        // particle does not age in the frame that emits it: with a lifetime of 0.25 s it is born
        // in the first frame and dies in the second, so the effect still plays after 1 frame.
        EXPECT_EQ(frames - 1, c.framesPlaying) << "duration " << c.duration << ", lifetime " << c.lifetime;
        EXPECT_EQ(effect.ParticleCount(), 0u);
    }
}

TEST_F(Particles, LoopingEffectsPlayUntilStoppedThenTheirParticlesFinish) {
    ParticleEffect& effect = MakeEffect();
    effect.looping = true;
    effect.startLifetime = 0.5f;
    effect.bursts = {{0, 2}};
    effect.Play();
    // 40 frames are ten full rounds of 1 s, and frame 41 fires the burst at the start of the next.
    // Those two particles live 0.5 s, which is why two more frames finish the effect after Stop.
    world.Frames(41, 0.25f);  // into the eleventh round, just after its burst
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_TRUE(effect.IsPlaying()) << "the live particles finish their lives";
    world.Frames(2, 0.25f);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    world.Frames(1, 0.25f);
    // Clearing takes the fresh particles away at once, so no further frame is needed before the
    // effect is over.
    effect.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, ChildEffectsPlayStopAndCountWithTheirParent) {
    ParticleEffect& parent = MakeEffect("Parent");
    parent.startLifetime = 0.25f;
    parent.bursts = {{0, 1}};
    parent.duration = 0.25f;
    ParticleEffect& child = MakeEffect("Child", &parent.Object());
    child.startLifetime = 1;
    child.bursts = {{0, 1}};
    ParticleEffect& hidden = MakeEffect("Hidden", &child.Object());
    // Deactivated before the parent plays, since Play passes over inactive objects when it walks
    // down the children.
    hidden.Object().SetActive(false);

    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    EXPECT_FALSE(hidden.IsEmitting()) << "effects on inactive objects are left alone";
    world.Frames(2, 0.25f);
    // With false the children are left out of the question. The parent's particle died in the
    // second frame, while the child's lives 1 s from the first frame and dies in the fifth.
    EXPECT_FALSE(parent.IsPlaying(false));
    EXPECT_TRUE(parent.IsPlaying()) << "the child's particle still lives";
    world.Frames(3, 0.25f);
    EXPECT_FALSE(parent.IsPlaying());

    // Looping rules out that the child simply ran out: after one frame it stops emitting only
    // because the parent's Stop reached it. Its particle would live on, so the count of 0 shows
    // that Clear reaches it too.
    child.looping = true;
    parent.Play();
    world.Frames(1, 0.25f);
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0u);
}

TEST_F(Particles, MoveUnderGravityAndChangeSizeAndColourOverTheirLives) {
    ParticleEffect& effect = MakeEffect();
    effect.Object().GetTransform().SetPosition({1, 1, -2});
    effect.gravity = {0, -10};
    effect.startLifetime = 1;
    effect.startSize = 2;
    effect.startColor = {1, 0.5f, 0, 1};
    effect.sizeOverLifetime = {{0, 1}, {1, 0}};
    effect.colorOverLifetime = {{0.5f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    effect.Emit(1);
    // With a rate of 0 and no bursts no other particle joins, so this reference follows the same
    // one through the frames below.
    const Particle& p = effect.Particles()[0];
    EXPECT_EQ(p.position, Vec2(1, 1));
    EXPECT_EQ(p.size, 2);
    world.Frames(1, 0.25f);
    world.Frames(1, 0.25f);
    // Velocity first takes the pull of gravity, then moves the particle: (2, -2.5) then (2, -5).
    EXPECT_NEAR(p.position.x, 2, 1e-5);
    EXPECT_NEAR(p.position.y, 1 - 0.625f - 1.25f, 1e-5);
    // The curve runs from 1 to 0 and scales the start size: 0.5 * 2 = 1.
    EXPECT_NEAR(p.size, 1, 1e-6) << "half its life: half its size";
    EXPECT_NEAR(p.color.a, 1, 1e-6) << "held at the first key";
    world.Frames(1, 0.25f);
    // At 0.75 of its life the particle is halfway between the keys at 0.5 and 1, so alpha is
    // halfway between 1 and 0.
    EXPECT_NEAR(p.color.a, 0.5f, 1e-6);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-6) << "the curve multiplies the start colour";

    std::vector<ParticleQuad> quads;
    effect.CollectParticles(quads);
    ASSERT_EQ(quads.size(), 1u);
    // Particles move in two dimensions, and the quad takes its depth, -2, from the object's
    // transform.
    EXPECT_EQ(quads[0].position, Vec3(p.position, -2));
    EXPECT_EQ(quads[0].size, Vec2(p.size, p.size));
}

TEST_F(Particles, LeaveInTheDirectionGivenWithinTheSpreadAndTurnWithTheObject) {
    ParticleEffect& effect = MakeEffect();
    effect.direction = 90;
    effect.spread = 60;
    effect.startSpeed = {1, 2};
    effect.Object().GetTransform().SetRotation(90);  // so they leave to the left, ±30°
    // Direction 90 plus rotation 90 is 180, and a spread of 60 reaches 30 to either side, so
    // angles run from 150 to 210. Many particles make a stray one likely to show.
    effect.Emit(200);
    for (const Particle& p : effect.Particles()) {
        float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / std::numbers::pi_v<float>;
        // atan2 gives -180 to 180, so a particle leaving at 190 degrees reads as -170. Adding 360
        // makes the range continuous across 180.
        if (angle < 0) angle += 360;
        EXPECT_GE(angle, 150 - 1e-3);
        EXPECT_LE(angle, 210 + 1e-3);
        EXPECT_GE(p.velocity.Length(), 1 - 1e-5);
        EXPECT_LE(p.velocity.Length(), 2 + 1e-5);
    }
}

TEST_F(Particles, RepeatWithTheSameSeed) {
    auto positions = [](TestSupport::TestWorld& w) {
        auto& effect = w->CreateObject("Effect").AddComponent<ParticleEffect>();
        effect.shapeRadius = 1;
        effect.Emit(5);
        w.Frames(3);
        std::vector<Vec2> out;
        for (const Particle& p : effect.Particles()) out.push_back(p.position);
        return out;
    };
    TestSupport::TestWorld other{{"tests/platform/fixtures"}};
    // Compared exactly, without a tolerance: both worlds must draw the same random numbers in the
    // same order.
    EXPECT_EQ(positions(world), positions(other));
}

TEST_F(Particles, LiveInTheWorldOrMoveWithTheirEffect) {
    for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ParticleEffect& effect = MakeEffect();
        // Without speed, only the move of the object can change a position.
        effect.startSpeed = 0;
        effect.simulationSpace = space;
        effect.Emit(1);
        world.Frames(1);
        effect.Object().GetTransform().SetPosition({3, 0, 0});
        world.Frames(1);
        // Particles reports world positions for both spaces, so a local particle appears at (3, 0)
        // once its object has moved there.
        EXPECT_EQ(effect.Particles()[0].position, space == ParticleSpace::World ? Vec2(0, 0) : Vec2(3, 0));
    }
}

TEST_F(Particles, AreConfiguredInSceneFiles) {
    RegisterPlatformComponents(ComponentRegistry::Global());
    ASSERT_TRUE(world->LoadSceneNow("Sparkles")) << world->LastLoadError();
    auto* effect = world->FindObject("/Sparkles")->GetComponent<ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->startLifetime, ParticleRange(0.5f, 1.5f));
    EXPECT_EQ(effect->startSpeed, ParticleRange(1, 3));
    // A single number is a range whose two ends are equal.
    EXPECT_EQ(effect->startSize, ParticleRange(0.25f));
    EXPECT_EQ(effect->bursts.size(), 2u);
    EXPECT_EQ(effect->colorOverLifetime[1].color.a, 0);
    EXPECT_EQ(effect->simulationSpace, ParticleSpace::Local);
    ASSERT_NE(effect->sprite, nullptr);
    EXPECT_EQ(effect->sprite->ResourcePath(), "particles/star");

    world.Frames(1);  // plays by itself, with its child
    EXPECT_EQ(effect->ParticleCount(), 12u);
    EXPECT_EQ(world->FindObject("/Sparkles/Glow")->GetComponent<ParticleEffect>()->ParticleCount(), 3u);
    for (const Particle& p : effect->Particles()) {
        // The start positions lie within 0.5 of (1, 2), with a little room for rounding.
        EXPECT_LE(Vec2::Distance(p.position, {1, 2}), 0.5f + 1e-5f);
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.5f);
    }
    std::vector<ParticleQuad> quads;
    effect->CollectParticles(quads);
    EXPECT_EQ(quads[0].sprite, effect->sprite.get());
    EXPECT_EQ(effect->SortingOrder(), 7);
}

}  // namespace

namespace {

TEST(ParticleRanges, ReadOneNumberAPairOrMinAndMaxAndRefuseTheRest) {
    struct Case {
        const char* json;
        ParticleRange expected;
        const char* error;  // empty: read fine
    } cases[] = {
        {"1.5", {1.5f}, ""},
        {"[0.5, 2]", {0.5f, 2}, ""},
        {R"({"max": 3})", {0, 3}, ""},
        {"[1]", {}, "expected a number or [min, max], got [1]"},
        {R"({"low": 1})", {}, "unknown member \"low\""},
        {R"("fast")", {}, "expected a number or [min, max], got a text \"fast\""},
    };
    for (const Case& c : cases) {
        // A fresh context for each case, so that an error cannot carry over to the next one.
        ReadContext ctx;
        ParticleRange range;
        ReadValueOf(range, Json::parse(c.json), ctx);
        EXPECT_EQ(ctx.error ? ctx.error->message : "", c.error) << c.json;
        // After an error the range holds no meaningful result, so it is compared only when reading
        // succeeded. An omitted min reads as 0, as in the case with only a max of 3.
        if (!ctx.error) {
            EXPECT_EQ(range, c.expected) << c.json;
        }
    }
    // Equal ends are written in the short form, a single number, and others as a pair, both of
    // which the reader above accepts.
    EXPECT_EQ(WriteValueOf(ParticleRange{2}).dump(), "2.0");
    EXPECT_EQ(WriteValueOf(ParticleRange{1, 2}).dump(), "[1.0,2.0]");
}

}  // namespace
