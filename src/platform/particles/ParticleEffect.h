#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleCurves.h"
#include "platform/particles/ParticleRange.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/SpriteMaskInteraction.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {

class RandomSource;

// Where live particles are: left behind in the world when the effect moves, or carried along with it.
enum class ParticleSpace { World, Local };

template <>
struct EnumNames<ParticleSpace> {
    static constexpr std::array<std::string_view, 2> names{"World", "Local"};
};

// Particles emitted all at once, `time` seconds into each round of the effect.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Fields(FieldList<ParticleBurst>& f) {
        f.Add("time", &ParticleBurst::time);
        f.Add("count", &ParticleBurst::count);
    }
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A particle effect: while it plays it emits particles for `duration` seconds (round after round when
// looping), at `emissionRate` per second and in `bursts`, from its position (within `shapeRadius`),
// towards `direction` (degrees, counter-clockwise, 90 is up, turned with the object) give or take half
// the `spread`. Each particle lives `startLifetime` seconds, moves with its start speed under `gravity`
// (world units per second squared) slowed by `damping`, and is drawn with `sprite`, its size and colour
// following the curves over its life. It is playing while it emits or any particle lives; child effects
// (effects on objects below it) play, stop and count with it. Randomness comes from the runtime's shared,
// seedable source.
class ParticleEffect : public Component, public ParticleSource {
    PLATFORM_COMPONENT(ParticleEffect, Component)

    float duration = 1;
    bool looping = false;
    bool autoPlay = false;
    ParticleRange startLifetime{1};
    ParticleRange startSpeed{2};
    ParticleRange startSize{0.5f};
    ParticleRange startRotation{0};
    ParticleRange angularVelocity{0};
    Color startColor = Color::White();
    float direction = 90;
    float spread = 30;
    float shapeRadius = 0;
    Vec2 gravity{0, 0};
    float damping = 0;
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // Multipliers of the start size and colour; none: unchanged.
    std::vector<SizeKey> sizeOverLifetime;
    std::vector<ColorKey> colorOverLifetime;
    std::shared_ptr<Sprite> sprite;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    ParticleSpace simulationSpace = ParticleSpace::World;

    static void Fields(FieldList<ParticleEffect>& f);

    // Starts a round of emission (an effect that is emitting carries on); with children, theirs too.
    void Play(bool withChildren = true);
    // Stops emitting; the particles that live finish their lives unless they are cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits particles now, playing or not.
    void Emit(int count);
    // True while emitting or while a particle lives, counting active child effects.
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return emitting_; }
    // Seconds into the current round.
    float Time() const { return time_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    std::span<const Particle> Particles() const { return particles_; }

    // Advances this effect alone (not its children) by dt seconds: ages, moves and retires particles,
    // then emits.
    void Simulate(float dt);

    void OnFirstFrame() override;
    void Update(float dt) override;

    void CollectParticles(std::vector<ParticleQuad>& out) const override;
    int SortingOrder() const override { return sortingOrder; }
    SpriteMaskInteraction MaskInteraction() const override { return maskInteraction; }

private:
    template <typename F>
    void ForEachChild(F&& visit) const;
    void Advance(float dt);
    void EmitOver(float from, float to);
    void EmitOne(RandomSource& random, Vec2 origin, float baseAngle);
    RandomSource& Random() const;
    float RoundLength() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    bool hasLastPosition_ = false;
    Vec2 lastPosition_;
};

}  // namespace Platform
