#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "tween/InterpolationFloat.h"
#include "tween/PingPongOptions.h"
#include "tween/ReplaceWatch.h"
#include "tween/ZAnimPingPong.h"

namespace Zorvel::Tween {

// A ping-pong eased in from a rest value and, when it ends, eased back to it: the ease-in goes from the
// rest value to From over half a leg, the swing follows, and the ease-out returns from the last swing
// value to the rest value over half a leg.
class ZSmoothPingPong {
public:
    struct InitOptions {
        float Delay = 0;
        float Value = 0;  // the rest value
    };

    CallbackList<float> Current;
    CallbackList<> OnDone;

    ZSmoothPingPong(const InitOptions& initOptions, const PingPongOptions& options);
    ZSmoothPingPong(float initValue, const PingPongOptions& options);

    void Update(float dt);

private:
    friend struct SwingListener;

    void RunSmoother(float dt);
    void EaseOut();

    std::optional<ZAnimPingPong> _pingPong;
    std::optional<InterpolationFloat> _smoother;
    PingPongOptions _options;
    InitOptions _initOptions;
    float _cur = 0;  // the last swing value
    bool _easingOut = false;
    ReplaceWatch _watch;
};

}  // namespace Zorvel::Tween
