#pragma once

#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/SpriteMaskInteraction.h"

namespace Platform {

class Sprite;

// One live particle as the renderer draws it: a sprite (its own size ignored) centred at a world
// position, `size` world units across and up, turned by `rotation` degrees, tinted by `color`.
struct ParticleQuad {
    Vec3 position{};
    Vec2 size{1, 1};
    float rotation = 0;
    Color color = Color::White();
    // Kept alive by the source; none draws a soft round dot.
    const Sprite* sprite = nullptr;
};

// Implemented by a component that simulates particles. Every frame the renderer finds the active and
// enabled components that are ParticleSources and asks each for its live particles; they are drawn in
// the order given, all at the source object's place in the drawing order with SortingOrder().
class ParticleSource {
public:
    virtual ~ParticleSource() = default;
    // Appends the live particles; called once per drawn frame and camera, after the updates.
    virtual void CollectParticles(std::vector<ParticleQuad>& out) const = 0;
    virtual int SortingOrder() const { return 0; }
    virtual SpriteMaskInteraction MaskInteraction() const { return SpriteMaskInteraction::None; }
};

}  // namespace Platform
