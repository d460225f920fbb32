/*
 * Draws integers from half-open ranges, with a Mersenne Twister seeded anew for each drawing call.
 * Single and repeated draws go straight to a distribution. Unique draws first work out how many
 * values the exceptions leave, then either redraw on a repeat or partly shuffle the remaining
 * values.
 */
#include "engine/MathExtensions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Zorvel::MathExtensions {

namespace {

std::array<std::uint32_t, 4> NewIdentifier() {
    // One device serves all calls; only the generators seeded from it are new each time.
    static std::random_device device;
    return {device(), device(), device(), device()};
}

}  // namespace

Generator GetRandom() {
    const auto id = NewIdentifier();
    std::seed_seq seed(id.begin(), id.end());
    return Generator(seed);
}

int RandomBetween(int min, int max) {
    if (max <= min) return min;
    auto rng = GetRandom();
    // The distribution includes both ends, hence max - 1. The check above keeps that from falling
    // below min.
    return std::uniform_int_distribution<int>(min, max - 1)(rng);
}

std::vector<int> GetRandomValue(int min, int max, int count) {
    std::vector<int> values;
    if (count <= 0) return values;
    auto rng = GetRandom();
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        values.push_back(max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(rng));
    }
    return values;
}

std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception) {
    std::set<int> excluded;
    for (int v : exception) {
        // Only exceptions inside the range may reduce the number available: for 0 to 10 with {3,
        // 3, 50} the set holds just 3, leaving 9.
        if (v >= min && v < max) excluded.insert(v);
    }
    // Computed in long long because max - min can exceed int when min is negative.
    const long long range = max > min ? static_cast<long long>(max) - min : 0;
    const long long available = range - static_cast<long long>(excluded.size());
    const int wanted = static_cast<int>(std::min<long long>(Clamp(count, 0, std::max(max, 0)), available));
    std::vector<int> drawn;
    if (wanted <= 0) return drawn;
    drawn.reserve(static_cast<std::size_t>(wanted));
    auto rng = GetRandom();
    if (wanted * 2LL <= available) {
        // Few values from a wide range: draw and skip the ones already taken.
        std::uniform_int_distribution<int> pick(min, max - 1);
        while (static_cast<int>(drawn.size()) < wanted) {
            int v = pick(rng);
            // The exclusion set also records the values drawn, so a failed insert means either an
            // exception or a repeat.
            if (excluded.insert(v).second) drawn.push_back(v);
        }
        return drawn;
    }
    // Most of the range: a partial Fisher-Yates shuffle of what is left.
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(available));
    for (int v = min; v < max; ++v) {
        if (!excluded.contains(v)) pool.push_back(v);
    }
    for (int i = 0; i < wanted; ++i) {
        // Drawing from i onwards leaves the positions already settled alone; only the first wanted
        // positions need settling.
        int j = std::uniform_int_distribution<int>(i, static_cast<int>(pool.size()) - 1)(rng);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    }
    pool.resize(static_cast<std::size_t>(wanted));
    return pool;
}

std::set<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception) {
    auto values = GetUniqueRandomValueArr(min, max, count, exception);
    // The set sorts the values, so the drawing order is lost here.
    return {values.begin(), values.end()};
}

}  // namespace Zorvel::MathExtensions
