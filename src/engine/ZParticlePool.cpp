/*
 * Builds hidden copies of the configured effects and lends them out through an object pool, while
 * _objects keeps ownership of each copy. Activate takes a copy from the pool and places it; the
 * update pass lets finished copies return themselves, and Stop returns one early. When a queue
 * runs dry, the pool calls back into OnPoolEmpty, which may clone more.
 */
#include "engine/ZParticlePool.h"

#include "engine/Assert.h"
#include "engine/SceneObjectExt.h"
#include "engine/ZParticleObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::TwoDee {

// Defined here, where ZParticleObject is a complete type; the header only declares it, and
// destroying the unique_ptr elements needs the full class.
ZParticlePool::ZParticlePool() = default;
ZParticlePool::~ZParticlePool() = default;

void ZParticlePool::InitSceneController(Core::ISceneStarter&) {
    for (const TemplateConfig& config : templates) Clone(config);
    _pool.OnPoolEmpty = [this](const std::string& id) { return OnPoolEmpty(id); };
}

bool ZParticlePool::OnPoolEmpty(const std::string& id) {
    for (const TemplateConfig& config : templates) {
        // When two templates share an id, only the first decides whether and by how much the id
        // grows.
        if (config.id != id) continue;
        if (!config.cloneWhenEmpty) return false;
        Clone(config);
        return true;
    }
    return false;
}

void ZParticlePool::Clone(const TemplateConfig& config) {
    Platform::Runtime* world = Object().World();
    Assert::Null(config.effectTemplate, &Object(), "a particle template is not set");
    if (!config.effectTemplate || !world) return;
    for (int i = 0; i < config.initCount; ++i) {
        auto* effect =
            SceneObjectExt::Clone<Platform::ParticleEffect>(config.effectTemplate->Object(), &Object());
        if (!effect) continue;
        // The pool holds raw pointers. They stay valid when this vector grows, because only the
        // unique_ptrs move, not the copies.
        _objects.push_back(std::make_unique<ZParticleObject>(effect, config));
        _pool.Add(_objects.back().get());
    }
}

ZParticleObject* ZParticlePool::Activate(const std::string& id, Platform::Vec3 worldPos) {
    auto* obj = static_cast<ZParticleObject*>(_pool.Get(id));
    // For worldPos (3, 4, 9) and a copy at z -2, the copy lands at (3, 4, -2).
    if (obj) obj->SetPosition({worldPos.x, worldPos.y, obj->Position().z});
    return obj;
}

bool ZParticlePool::Stop(const std::string& id) {
    return _pool.TryRelease(id);
}

void ZParticlePool::UpdateSceneController(float dt) {
    // By index: a release may lead to an activation that clones more copies.
    for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->UpdateObject(dt);
}

std::vector<ZParticleObject*> ZParticlePool::Objects() const {
    std::vector<ZParticleObject*> out;
    out.reserve(_objects.size());
    for (const auto& obj : _objects) out.push_back(obj.get());
    return out;
}

}  // namespace Zorvel::TwoDee
