#pragma once

#include "tween/Easing.h"

namespace Zorvel::Tween {

class CEasings {
public:
    // The eased value of the linear progress t; Linear and unknown kinds give t itself.
    static float GetEasing(float t, Easing easeType);
};

}  // namespace Zorvel::Tween
