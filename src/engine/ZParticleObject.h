#pragma once

#include <string>

#include "engine/IPoolObject.h"
#include "engine/ZParticlePool.h"
#include "platform/math/Vec.h"
#include "platform/particles/ParticleEffect.h"

namespace Zorvel::TwoDee {

// One pooled copy of a particle effect: shown and played when handed out, stopped and hidden when it
// goes back, and sent back by its pool's update once its effect has finished by itself.
class ZParticleObject : public Generic::IPoolObject {
public:
    ZParticleObject(Platform::ParticleEffect* particle, const ZParticlePool::TemplateConfig& config);

    std::string ObjId() const override { return _id; }
    void InitPoolObject(Generic::ZObjectPool& pool) override;
    void OnActivated() override;
    void OnReleased() override;

    void Release();
    void UpdateObject(float dt);

    bool IsPlaying() const;
    // The world position of the effect.
    Platform::Vec3 Position() const;
    void SetPosition(Platform::Vec3 position);

    Platform::ParticleEffect* Particle() const { return _particle; }

private:
    Platform::ParticleEffect* _particle;
    std::string _id;
    Generic::ZObjectPool* _pool = nullptr;
    bool _playing = false;
};

}  // namespace Zorvel::TwoDee
