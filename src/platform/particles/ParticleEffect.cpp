/*
 * Simulates one particle effect and hands its live particles out as quads. Update passes the
 * frame's time to Simulate, where Advance first ages, moves and retires what is in particles_;
 * then the round clock time_ is walked through the step and EmitOver turns each slice into a count
 * for Emit. Emit caps that count and EmitOne draws the random start values, so a new particle is
 * first aged on the next step. Advance runs whether or not emitting_ is set, which lets living
 * particles finish after a stop.
 */
#include "platform/particles/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.f;
// A round is never shorter than this, so a looping effect of no length cannot spin.
constexpr float ShortestRound = 1e-3f;

}  // namespace

void ParticleEffect::Fields(FieldList<ParticleEffect>& f) {
    f.Add("duration", &ParticleEffect::duration);
    f.Add("looping", &ParticleEffect::looping);
    f.Add("autoPlay", &ParticleEffect::autoPlay);
    f.Add("startLifetime", &ParticleEffect::startLifetime);
    f.Add("startSpeed", &ParticleEffect::startSpeed);
    f.Add("startSize", &ParticleEffect::startSize);
    f.Add("startRotation", &ParticleEffect::startRotation);
    f.Add("angularVelocity", &ParticleEffect::angularVelocity);
    f.Add("startColor", &ParticleEffect::startColor);
    f.Add("direction", &ParticleEffect::direction);
    f.Add("spread", &ParticleEffect::spread);
    f.Add("shapeRadius", &ParticleEffect::shapeRadius);
    f.Add("gravity", &ParticleEffect::gravity);
    f.Add("damping", &ParticleEffect::damping);
    f.Add("emissionRate", &ParticleEffect::emissionRate);
    f.Add("bursts", &ParticleEffect::bursts);
    f.Add("maxParticles", &ParticleEffect::maxParticles);
    f.Add("sizeOverLifetime", &ParticleEffect::sizeOverLifetime);
    f.Add("colorOverLifetime", &ParticleEffect::colorOverLifetime);
    f.Add("sprite", &ParticleEffect::sprite);
    f.Add("sortingOrder", &ParticleEffect::sortingOrder);
    f.Add("maskInteraction", &ParticleEffect::maskInteraction);
    f.Add("simulationSpace", &ParticleEffect::simulationSpace);
}

// Every effect below this one whose objects, up to this one, are active.
template <typename F>
void ParticleEffect::ForEachChild(F&& visit) const {
    // The walk starts at the children, so effects on this effect's own object, itself included,
    // are not visited.
    for (const auto& child : Object().Children()) {
        child->Walk(
            [&](SceneObject& o) {
                for (ParticleEffect* effect : o.GetComponents<ParticleEffect>()) visit(*effect);
                return true;
            },
            false);
    }
}

// Without a runtime, effects share one static source seeded with 1, so drawing from one moves the
// sequence of the others.
RandomSource& ParticleEffect::Random() const {
    if (Runtime* world = Object().World()) return world->Random();
    if (Runtime* current = Runtime::Current()) return current->Random();
    static RandomSource fallback(1);
    return fallback;
}

float ParticleEffect::RoundLength() const {
    return std::max(duration, ShortestRound);
}

// The clock and the carried fraction restart only if the effect was not emitting; particles left
// from an earlier round stay. Children get false because ForEachChild already reaches deeper
// effects, which would otherwise be visited repeatedly.
void ParticleEffect::Play(bool withChildren) {
    if (!emitting_) {
        emitting_ = true;
        time_ = 0;
        rateCarry_ = 0;
    }
    if (withChildren) ForEachChild([](ParticleEffect& child) { child.Play(false); });
}

void ParticleEffect::Stop(bool withChildren, ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    if (withChildren) ForEachChild([behavior](ParticleEffect& child) { child.Stop(false, behavior); });
}

void ParticleEffect::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren) ForEachChild([](ParticleEffect& child) { child.Clear(false); });
}

bool ParticleEffect::IsPlaying(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool any = false;
    ForEachChild([&any](ParticleEffect& child) { any = any || child.IsPlaying(false); });
    return any;
}

// Play also starts the active child effects, whatever their own autoPlay says.
void ParticleEffect::OnFirstFrame() {
    if (autoPlay) Play();
}

void ParticleEffect::Update(float dt) {
    Simulate(dt);
}

void ParticleEffect::Simulate(float dt) {
    Vec2 position = GetTransform().Position().XY();
    if (simulationSpace == ParticleSpace::Local && hasLastPosition_) {
        Vec2 moved = position - lastPosition_;
        if (moved.x != 0 || moved.y != 0)
            for (Particle& p : particles_) p.position += moved;
    }
    // Recorded in World space too, so a later switch to Local does not add old movement in one
    // jump.
    lastPosition_ = position;
    hasLastPosition_ = true;
    Advance(dt);
    if (emitting_ && dt > 0) {
        float left = dt;
        while (left > 0 && emitting_) {
            // Slices end at the round's end so that the next round's bursts are met from time 0:
            // with duration 1, time_ 0.9 and dt 0.25, they run 0.9 to 1 and 0 to 0.15. Without
            // looping, the rest of the step is dropped.
            float step = std::min(left, RoundLength() - time_);
            EmitOver(time_, time_ + step);
            time_ += step;
            left -= step;
            if (time_ >= RoundLength()) {
                time_ = 0;
                if (!looping) emitting_ = false;
            }
        }
    }
}

// Ages and moves the live particles and retires those at the end of their lives, keeping the order of
// the rest (the order in which they are drawn).
void ParticleEffect::Advance(float dt) {
    // The floor of 0 makes strong damping stop a particle instead of reversing it: over 0.1 s,
    // damping 2 keeps 0.8 of the velocity and damping 20 keeps none.
    float keep = damping > 0 ? std::max(0.f, 1.f - damping * dt) : 1.f;
    Vec2 pull = gravity * dt;
    bool sizeCurve = !sizeOverLifetime.empty();
    bool colorCurve = !colorOverLifetime.empty();
    std::size_t alive = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + pull) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        float t = p.age / p.lifetime;
        if (sizeCurve)
            p.size =
                p.startSize * EvaluateKeys(sizeOverLifetime, t, 1.f, [](const SizeKey& k) { return k.size; });
        if (colorCurve)
            p.color = p.startColor * EvaluateKeys(colorOverLifetime, t, Color::White(),
                                                  [](const ColorKey& k) { return k.color; });
        // alive never exceeds i, so survivors are packed forward in place without overwriting a
        // particle not yet read.
        particles_[alive++] = p;
    }
    particles_.resize(alive);
}

void ParticleEffect::EmitOver(float from, float to) {
    int count = 0;
    // The interval excludes its end, so a burst on the border of two slices fires once, and one
    // set at or after the round's length does not fire.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
    // Fractions carry over: at 10 per second, steps of 0.0625 s add 0.625 each, so the first emits
    // none and the second, at 1.25, emits one and keeps 0.25.
    rateCarry_ += std::max(emissionRate, 0.f) * (to - from);
    int fromRate = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(fromRate);
    Emit(count + fromRate);
}

void ParticleEffect::Emit(int count) {
    // Particles over the cap are dropped, not postponed: with 995 of 1000 alive, a request for 10
    // emits 5.
    int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    RandomSource& random = Random();
    const Transform& transform = GetTransform();
    Vec2 origin = transform.Position().XY();
    float baseAngle = direction + transform.Rotation();
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EmitOne(random, origin, baseAngle);
}

// With a seeded source the order of the draws is part of the result: adding or moving one changes
// the values picked after it.
void ParticleEffect::EmitOne(RandomSource& random, Vec2 origin, float baseAngle) {
    Particle p;
    // The square root makes up for area growing with the square of the radius: half the radius
    // covers a quarter of the disc and gets a quarter of the particles.
    if (shapeRadius > 0) {
        // Uniform over the disc.
        float r = shapeRadius * std::sqrt(random.Value());
        float a = random.Range(0.f, 360.f) * RadiansPerDegree;
        origin += Vec2(std::cos(a), std::sin(a)) * r;
    }
    float angle =
        (spread != 0 ? baseAngle + random.Range(-spread / 2, spread / 2) : baseAngle) * RadiansPerDegree;
    p.position = origin;
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * startSpeed.Pick(random);
    p.lifetime = std::max(startLifetime.Pick(random), 0.f);
    p.startSize = startSize.Pick(random);
    p.rotation = startRotation.Pick(random);
    p.angularVelocity = angularVelocity.Pick(random);
    p.startColor = startColor;
    // Advance has not touched this particle when it is first drawn, so the curves' values at birth
    // are applied here.
    p.size = p.startSize * EvaluateKeys(sizeOverLifetime, 0.f, 1.f, [](const SizeKey& k) { return k.size; });
    p.color = startColor *
              EvaluateKeys(colorOverLifetime, 0.f, Color::White(), [](const ColorKey& k) { return k.color; });
    if (p.lifetime > 0) particles_.push_back(p);
}

void ParticleEffect::CollectParticles(std::vector<ParticleQuad>& out) const {
    float z = GetTransform().Position().z;
    // The sprite keeps its proportions; its longer side is the particle's size.
    Vec2 aspect{1, 1};
    if (sprite) {
        Vec2 s = sprite->Size();
        float longer = std::max(s.x, s.y);
        if (longer > 0) aspect = s / longer;
    }
    out.reserve(out.size() + particles_.size());
    // Each quad gets a plain pointer to the sprite, which must stay alive while the quads are in
    // use.
    for (const Particle& p : particles_)
        out.push_back(ParticleQuad{{p.position, z}, aspect * p.size, p.rotation, p.color, sprite.get()});
}

}  // namespace Platform
