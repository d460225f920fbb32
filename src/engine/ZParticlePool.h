#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ISceneController.h"
#include "engine/ZObjectPool.h"
#include "platform/math/Vec.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/scene/Component.h"

namespace Zorvel::TwoDee {

class ZParticleObject;

// The scene's particle effects by id. Before the scene's first frame it clones each configured effect
// `initCount` times under itself; Activate plays a free copy at a place, and a copy goes back by itself
// when its effect has finished. An id marked cloneWhenEmpty grows by `initCount` copies when all of its
// copies are playing; the pool never shrinks.
class ZParticlePool : public Platform::Component, public Core::ISceneController {
    PLATFORM_COMPONENT(ZParticlePool, Platform::Component)

    struct TemplateConfig {
        Platform::ParticleEffect* effectTemplate = nullptr;
        std::string id;
        int initCount = 1;
        bool cloneWhenEmpty = false;

        static void Fields(Platform::FieldList<TemplateConfig>& f) {
            f.Add("effectTemplate", &TemplateConfig::effectTemplate);
            f.Add("id", &TemplateConfig::id);
            f.Add("initCount", &TemplateConfig::initCount);
            f.Add("cloneWhenEmpty", &TemplateConfig::cloneWhenEmpty);
        }
    };

    std::vector<TemplateConfig> templates;

    static void Fields(Platform::FieldList<ZParticlePool>& f) {
        f.Add("templates", &ZParticlePool::templates);
    }

    ZParticlePool();
    ~ZParticlePool() override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Plays a free effect of the id at worldPos (its own z kept); none when the id is unknown or every
    // effect of it is playing and it may not grow.
    ZParticleObject* Activate(const std::string& id, Platform::Vec3 worldPos);
    // Stops and hides the earliest activated effect of the id that still plays.
    bool Stop(const std::string& id);

    // Every copy ever made, in creation order.
    std::vector<ZParticleObject*> Objects() const;
    const Generic::ZObjectPool& Pool() const { return _pool; }

private:
    void Clone(const TemplateConfig& config);
    bool OnPoolEmpty(const std::string& id);

    Generic::ZObjectPool _pool;
    std::vector<std::unique_ptr<ZParticleObject>> _objects;
};

}  // namespace Zorvel::TwoDee
