#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/IPoolObject.h"

namespace Zorvel::Generic {

// Free objects by id, handed out oldest first. The pool holds its objects without owning them.
class ZObjectPool {
public:
    // Asked when an id has no free object; answers true once it has added at least one through Add.
    std::function<bool(const std::string& id)> OnPoolEmpty;
    CallbackList<IPoolObject*> OnReleased;

    // Objects handed out and not yet released, in hand-out order.
    const std::vector<IPoolObject*>& ActiveObjects() const { return _activeObjects; }

    void Add(IPoolObject* obj);
    // The oldest free object of the id, now active; none for an id never added, or when none is free
    // and OnPoolEmpty adds none.
    IPoolObject* Get(const std::string& id);
    // Takes an active object back. An object that is not active (released already) is left alone, so
    // that it can never wait twice in its queue and be handed to two users.
    void Release(IPoolObject* obj);
    // Releases the earliest active object whose id matches (trimmed, case-insensitive); false when none.
    bool TryRelease(const std::string& id);

    // The free objects of an id, oldest first.
    std::vector<IPoolObject*> FreeObjects(const std::string& id) const;

private:
    std::vector<IPoolObject*> _activeObjects;
    std::unordered_map<std::string, std::deque<IPoolObject*>> _poolObjects;
};

}  // namespace Zorvel::Generic
