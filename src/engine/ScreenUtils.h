#pragma once

namespace Zorvel {

// The current runtime's screen in pixels; 0 when no runtime is running.
class ScreenUtils {
public:
    static float MinResolution();
    static float MaxResolution();
};

}  // namespace Zorvel
