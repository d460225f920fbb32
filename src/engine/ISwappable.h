#pragma once

namespace Zorvel::Generic {

// Something whose data can be exchanged with another's by a CSwapper.
template <typename T>
class ISwappable {
public:
    virtual ~ISwappable() = default;
    virtual T SwapData() const = 0;
    virtual void SetSwapData(T data) = 0;
};

}  // namespace Zorvel::Generic
