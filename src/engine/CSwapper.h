#pragma once

#include <utility>

#include "engine/ISwappable.h"

namespace Zorvel::Generic {

template <typename T>
class CSwapper {
public:
    // Exchanges the data of two different units; a unit swapped with itself stays as it is.
    static void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) {
        if (&swapUnit1 == &swapUnit2) return;
        T first = swapUnit1.SwapData();
        swapUnit1.SetSwapData(swapUnit2.SwapData());
        swapUnit2.SetSwapData(std::move(first));
    }
};

}  // namespace Zorvel::Generic
