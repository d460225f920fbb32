#include "engine/ZParticleObject.h"

#include "platform/scene/SceneObject.h"

namespace Zorvel::TwoDee {

ZParticleObject::ZParticleObject(Platform::ParticleEffect* particle,
                                 const ZParticlePool::TemplateConfig& config)
    : _particle(particle), _id(config.id) {}

void ZParticleObject::InitPoolObject(Generic::ZObjectPool& pool) {
    _pool = &pool;
    OnReleased();  // a fresh copy starts stopped and hidden
}

void ZParticleObject::OnActivated() {
    _particle->Object().SetActive(true);
    // Particles left from an earlier play froze when the copy was hidden; the effect starts afresh.
    _particle->Clear();
    _particle->Play();
    _playing = true;
}

void ZParticleObject::OnReleased() {
    _particle->Stop();
    _particle->Object().SetActive(false);
}

void ZParticleObject::Release() {
    _playing = false;
    if (_pool) _pool->Release(this);
}

void ZParticleObject::UpdateObject(float) {
    if (_playing && !IsPlaying()) Release();
}

bool ZParticleObject::IsPlaying() const {
    return _particle->IsPlaying();
}

Platform::Vec3 ZParticleObject::Position() const {
    return _particle->GetTransform().Position();
}

void ZParticleObject::SetPosition(Platform::Vec3 position) {
    _particle->GetTransform().SetPosition(position);
}

}  // namespace Zorvel::TwoDee
