#pragma once

namespace Zorvel {

// A bounded counter, mostly used as progress: Cur counts up to Max.
class CapacityData {
public:
    explicit CapacityData(int max) : CapacityData(max, 0) {}
    CapacityData(int max, int cur) : _max(max), _cur(cur), _initCur(cur) {}

    // A counter with other's Max that starts, and resets, at other's current count.
    static CapacityData StartingAt(const CapacityData& other) { return {other._max, other._cur}; }

    int Max() const { return _max; }
    int Cur() const { return _cur; }

    bool Add();
    bool Remove();
    void Reset() { _cur = _initCur; }

    float DecimalPercentage() const;
    float Percentage() const { return DecimalPercentage() * 100.0f; }
    bool IsAny() const { return _cur > 0; }
    bool IsFull() const { return _cur >= _max; }

    bool operator==(const CapacityData&) const = default;

private:
    int _max;
    int _cur;
    int _initCur;
};

}  // namespace Zorvel
