#pragma once

#include "engine/CallbackList.h"
#include "platform/math/Vec.h"

namespace Zorvel::Tween {

// An endless orbit around a centre.
class ZTweenCircular {
public:
    struct Options {
        float Radius = 0;
        float Speed = 1;         // radians per second
        Platform::Vec2 InitPos;  // the centre
    };

    CallbackList<Platform::Vec2> OnLerp;

    explicit ZTweenCircular(const Options& options) : _options(options) {}
    ZTweenCircular(Platform::Vec2 initPos, float rad, float speed) : _options{rad, speed, initPos} {}
    ZTweenCircular(float rad, float speed) : _options{rad, speed, {}} {}

    void Update(float dt);

private:
    Options _options;
    float _cur = 0;  // the angle, radians
};

}  // namespace Zorvel::Tween
