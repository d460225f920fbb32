/*
 * Fits a centred 4:3 box into narrower windows and gives back the whole window otherwise.
 */
#include "platform/scene/Letterbox.h"

namespace Platform {

Rect Letterbox::ScreenIn(int windowWidth, int windowHeight) {
    Rect whole{0, 0, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    if (windowWidth <= 0 || windowHeight <= 0) return whole;
    if (windowWidth * NarrowestHeight >= windowHeight * NarrowestWidth) return whole;
    // A 600x800 window gives height 450 and below (800 - 450) / 2 = 175.
    int height = windowWidth * NarrowestHeight / NarrowestWidth;
    int below = (windowHeight - height) / 2;
    return {0, static_cast<float>(below), static_cast<float>(windowWidth), static_cast<float>(height)};
}

}  // namespace Platform
