#pragma once

#include <string>

namespace Zorvel::Generic {

class ZObjectPool;

// What an object kept in a ZObjectPool offers. Several objects may share one id.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual std::string ObjId() const = 0;
    // Once, when the object is added to a pool.
    virtual void InitPoolObject(ZObjectPool& pool) = 0;
    // When the pool hands the object out.
    virtual void OnActivated() = 0;
    // When the object goes back to the pool.
    virtual void OnReleased() = 0;
};

}  // namespace Zorvel::Generic
