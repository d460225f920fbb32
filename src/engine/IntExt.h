#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zorvel {

class IntExt {
public:
    // each(i) for i = 0 ... val - 1; nothing when each is none.
    static void Loop(int val, const std::function<void(int)>& each);
    // each(i) for i = val - 1 down to 0.
    static void LoopReverse(int val, const std::function<void(int)>& each);
    // The item nearest to candidate, the earliest on a tie; candidate itself for an empty list.
    static int GetNearestPointi(int candidate, const std::vector<int>& list);

    static int Flip(int i) { return -i; }
    static int Add(int i, int delta) { return i + delta; }
    static bool IsEven(int i) { return i % 2 == 0; }
    static bool IsOdd(int i) { return i % 2 != 0; }
    static bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }

    // "m:ss" of the minutes within the hour and the seconds: 125 gives "2:05", hours are dropped.
    static std::string SecToString(int sec);
    // The largest power of two strictly below v for v >= 2; 0 otherwise.
    static int PrevPowerOfTwo(int v);
    static bool IsPowerOfTwo(int x) {
        return x != 0 && (static_cast<unsigned>(x) & (static_cast<unsigned>(x) - 1)) == 0;
    }
};

}  // namespace Zorvel
