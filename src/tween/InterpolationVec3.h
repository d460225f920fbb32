/*
 * Interpolates a 3D vector at the eased progress.
 */
#pragma once

#include "platform/math/Vec.h"
#include "tween/InterpolationBase.h"

namespace Zorvel::Tween {

class InterpolationVec3 : public InterpolationBase<Platform::Vec3> {
public:
    InterpolationVec3(const Timing& timing, Platform::Vec3 f, Platform::Vec3 t, bool autoPlay = false)
        : InterpolationBase(timing, f, t, autoPlay) {}

    Platform::Vec3 Lerp() const override {
        // Sharing one fraction keeps the path straight; an easing curve changes the pace along it,
        // not its shape.
        float c = Clamped();
        return {_from.x + (_to.x - _from.x) * c, _from.y + (_to.y - _from.y) * c,
                _from.z + (_to.z - _from.z) * c};
    }
};

}  // namespace Zorvel::Tween
