#pragma once

#include <random>
#include <set>
#include <span>
#include <vector>

// Random numbers and clamping. Every operation that draws makes its own generator through GetRandom(),
// so successive calls are independent of each other and of any shared random source.
namespace Zorvel::MathExtensions {

using Generator = std::mt19937;

// A new generator seeded from a freshly generated random 128-bit identifier.
Generator GetRandom();

// A random int in [min, max); min when the range is empty.
int RandomBetween(int min, int max);

// count random ints in [min, max), repeats allowed.
std::vector<int> GetRandomValue(int min, int max, int count);

// Distinct random ints in [min, max) that are not in exception. count is clamped to [0, max] and then to
// the number of values the range still offers, so asking for too many gives all of them.
std::set<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception = {});

// The same values in the order they were drawn.
std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception = {});

// lower if val < lower, val if val <= upper, else upper.
template <typename T>
constexpr T Clamp(T val, T lower, T upper) {
    if (val < lower) return lower;
    if (val <= upper) return val;
    return upper;
}

}  // namespace Zorvel::MathExtensions
