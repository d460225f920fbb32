/*
 * Keeps free objects in one queue per id and moves them between those queues and a shared active
 * list. Add fills the back of a queue, Get takes from the front, and Release puts the object at
 * the back again. With A and B added under one id, Get gives A; once A is released it waits behind
 * B, so the next Get gives B.
 */
#include "engine/ZObjectPool.h"

#include <algorithm>

#include "engine/StringExt.h"

namespace Zorvel::Generic {

void ZObjectPool::Add(IPoolObject* obj) {
    if (!obj) return;
    obj->InitPoolObject(*this);
    _poolObjects[obj->ObjId()].push_back(obj);
}

IPoolObject* ZObjectPool::Get(const std::string& id) {
    auto it = _poolObjects.find(id);
    if (it == _poolObjects.end()) return nullptr;
    if (it->second.empty()) {
        if (!OnPoolEmpty || !OnPoolEmpty(id)) return nullptr;
        it = _poolObjects.find(id);  // adding may have rehashed the map
        if (it == _poolObjects.end() || it->second.empty()) return nullptr;
    }
    IPoolObject* obj = it->second.front();
    it->second.pop_front();
    // The object is in neither list here, so a Release made from within OnActivated finds nothing
    // active and does nothing.
    obj->OnActivated();
    _activeObjects.push_back(obj);
    return obj;
}

void ZObjectPool::Release(IPoolObject* obj) {
    auto active = std::find(_activeObjects.begin(), _activeObjects.end(), obj);
    if (active == _activeObjects.end()) return;
    obj->OnReleased();
    OnReleased.Raise(obj);
    active =
        std::find(_activeObjects.begin(), _activeObjects.end(), obj);  // a callback may have changed the list
    if (active != _activeObjects.end()) _activeObjects.erase(active);
    _poolObjects[obj->ObjId()].push_back(obj);
}

bool ZObjectPool::TryRelease(const std::string& id) {
    for (IPoolObject* obj : _activeObjects) {
        if (StringExt::CompareStandard(obj->ObjId(), id)) {
            Release(obj);
            // Leaves at once because Release has changed the vector this loop walks, which makes
            // its iterators invalid.
            return true;
        }
    }
    return false;
}

std::vector<IPoolObject*> ZObjectPool::FreeObjects(const std::string& id) const {
    auto it = _poolObjects.find(id);
    if (it == _poolObjects.end()) return {};
    return {it->second.begin(), it->second.end()};
}

}  // namespace Zorvel::Generic
