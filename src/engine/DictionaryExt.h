#pragma once

#include <functional>

namespace Zorvel {

class DictionaryExt {
public:
    template <typename K, typename V>
    using Iterator = std::function<void(const K& key, const V& value, int idx)>;

    // onEach(key, value, idx) for every pair in the map's own order; idx counts from 0.
    template <typename Map>
    static void Iterate(const Map& dict,
                        const Iterator<typename Map::key_type, typename Map::mapped_type>& onEach) {
        if (!onEach) return;
        int idx = 0;
        for (const auto& [key, value] : dict) onEach(key, value, idx++);
    }
};

}  // namespace Zorvel
