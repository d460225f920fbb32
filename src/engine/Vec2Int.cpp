/*
 * Rounds the stored floats down on each read and packs both results into a hash.
 */
#include "engine/Vec2Int.h"

#include <cmath>
#include <cstdint>

namespace Zorvel {

int Vec2Int::X() const {
    // A bare cast would turn -0.5 into 0; floor gives -1.
    return static_cast<int>(std::floor(_vector.x));
}
int Vec2Int::Y() const {
    return static_cast<int>(std::floor(_vector.y));
}

std::size_t Vec2Int::Hash() const {
    auto shifted = static_cast<std::uint32_t>(X()) << 16;
    return static_cast<std::size_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(Y()) | shifted));
}

}  // namespace Zorvel
