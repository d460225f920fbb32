/*
 * Builds changed copies of integer pairs; the argument is taken by value, so callers must use the
 * result.
 */
#pragma once

#include "engine/Vector2Int.h"
#include "platform/math/Vec.h"

namespace Zorvel {

class Vector2IntExt {
public:
    static Platform::Vec2 ToVector2(Vector2Int v) {
        // A float holds integers exactly only up to 16777216 in magnitude; larger ones may be
        // rounded.
        return {static_cast<float>(v.x), static_cast<float>(v.y)};
    }
    static Vector2Int SetX(Vector2Int v, int x) { return {x, v.y}; }
    static Vector2Int AddX(Vector2Int v, int dx) { return {v.x + dx, v.y}; }
    static Vector2Int SetY(Vector2Int v, int y) { return {v.x, y}; }
    static Vector2Int AddY(Vector2Int v, int dy) { return {v.x, v.y + dy}; }
    // x and y exchanged.
    static Vector2Int Flip(Vector2Int v) { return {v.y, v.x}; }
};

}  // namespace Zorvel
