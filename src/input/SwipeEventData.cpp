/*
 * Reads a swipe step's main axis and its sign along that axis from the movement alone.
 */
#include "input/SwipeEventData.h"

#include <cmath>

namespace Zorvel::UI {
namespace {

int Sign(float v) {
    return (v > 0) - (v < 0);
}

}  // namespace

SwipeAxis SwipeEventData::Axis() const {
    return std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical;
}

int SwipeEventData::Direction() const {
    // Delta (3, -5) is vertical with sign -1, so the result is 1.
    return Axis() == SwipeAxis::Horizontal ? Sign(Delta.x) : -Sign(Delta.y);
}

}  // namespace Zorvel::UI
