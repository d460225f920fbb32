/*
 * Stateless integer helpers: counted loops, a nearest-value search, a minutes-and-seconds
 * formatter and a power-of-two search, none of which relies on another.
 */
#include "engine/IntExt.h"

#include <cstdio>
#include <cstdlib>

namespace Zorvel {

void IntExt::Loop(int val, const std::function<void(int)>& each) {
    if (!each) return;
    for (int i = 0; i < val; ++i) each(i);
}

void IntExt::LoopReverse(int val, const std::function<void(int)>& each) {
    if (!each) return;
    for (int i = val - 1; i >= 0; --i) each(i);
}

int IntExt::GetNearestPointi(int candidate, const std::vector<int>& list) {
    if (list.empty()) return candidate;
    int best = list.front();
    // Widened to long long before subtracting, because the distance between two ints, such as
    // INT_MIN and INT_MAX, can exceed the int range.
    long long bestDistance = std::llabs(static_cast<long long>(best) - candidate);
    for (int item : list) {
        long long distance = std::llabs(static_cast<long long>(item) - candidate);
        if (distance < bestDistance) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

std::string IntExt::SecToString(int sec) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", (sec % 3600) / 60, sec % 60);
    return text;
}

int IntExt::PrevPowerOfTwo(int v) {
    if (v < 2) return 0;
    // Unsigned, so the doubling can reach 2^31 for the largest v without signed overflow. The
    // strict comparison makes 8 give 4 and 9 give 8.
    unsigned power = 1;
    while (power * 2 < static_cast<unsigned>(v)) power *= 2;
    return static_cast<int>(power);
}

}  // namespace Zorvel
