#include "engine/CapacityData.h"

namespace Zorvel {

bool CapacityData::Add() {
    if (IsFull()) return false;
    ++_cur;
    return true;
}

bool CapacityData::Remove() {
    if (_cur <= 0) return false;
    --_cur;
    return true;
}

float CapacityData::DecimalPercentage() const {
    // A counter with room for nothing is full from the start; report it as complete rather than 0/0.
    if (_max <= 0) return 1.0f;
    return static_cast<float>(_cur) / static_cast<float>(_max);
}

}  // namespace Zorvel
