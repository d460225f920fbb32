/*
 * Adds Speed times dt to the angle, then raises the point at Radius from the centre on OnLerp.
 */
#include "tween/ZTweenCircular.h"

#include <cmath>

namespace Zorvel::Tween {

void ZTweenCircular::Update(float dt) {
    _cur += _options.Speed * dt;
    OnLerp.Raise(_options.InitPos + Platform::Vec2(std::cos(_cur), std::sin(_cur)) * _options.Radius);
}

}  // namespace Zorvel::Tween
