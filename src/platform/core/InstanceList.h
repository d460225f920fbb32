#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

// The live objects of one class, for lookups that must not walk a whole scene (the event system finds
// cameras, canvases and colliders this way). The class holds one member
//
//     InstanceList<Camera>::Entry instanceEntry_{this};
//
// which lists the object while it exists. The order is not meaningful: removal moves the last one in.
template <typename T>
class InstanceList {
public:
    static const std::vector<T*>& All() { return Items(); }

    class Entry {
    public:
        explicit Entry(T* owner) : index_(Items().size()) {
            Items().push_back(owner);
            Entries().push_back(this);
        }
        ~Entry() {
            auto& items = Items();
            auto& entries = Entries();
            items[index_] = items.back();
            entries[index_] = entries.back();
            entries[index_]->index_ = index_;
            items.pop_back();
            entries.pop_back();
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        std::size_t index_;
    };

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static std::vector<Entry*>& Entries() {
        static std::vector<Entry*> entries;
        return entries;
    }
};

}  // namespace Platform
