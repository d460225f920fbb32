#pragma once

#include "platform/math/Vec.h"

namespace Platform {

// One live particle, in world units and degrees. `size` and `color` are the values of this frame: the
// start values times the effect's curves over the particle's life.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;
    float angularVelocity = 0;
    Color startColor = Color::White();
    Color color = Color::White();

    // 0 at birth, 1 at the end of its life.
    float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1.f; }
};

}  // namespace Platform
