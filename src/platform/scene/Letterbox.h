#pragma once

#include "platform/math/Vec.h"

namespace Platform {

// Where in a window the game draws. The game is made for landscape screens from 4:3 to wider than 2:1;
// a window narrower than 4:3 (a desktop window taller than wide, say) shows the game in the largest
// 4:3 box across its middle, and the bands above and below show the backdrop's colour, so nothing of
// the game is ever off the window. Pixels from the window's bottom-left corner.
class Letterbox {
public:
    static constexpr int NarrowestWidth = 4;
    static constexpr int NarrowestHeight = 3;

    static Rect ScreenIn(int windowWidth, int windowHeight);
};

}  // namespace Platform
