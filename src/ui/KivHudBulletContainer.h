#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/scene/Component.h"
#include "ui/KivHudBullet.h"

namespace Zorvel::Core {
class ISceneStarter;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv {

// A row of bullets that fill one by one, last shown first, with a little burst each; OnFull says when
// none is left to fill. The bullets are cloned from a template into a pool at the start; Show(count)
// picks the ones in play.
class KivHudBulletContainer : public Platform::Component {
    PLATFORM_COMPONENT(KivHudBulletContainer, Platform::Component)

    CallbackList<> OnFull;
    KivHudBullet* templateBullet = nullptr;
    float durationFill = 0.3f;
    std::string particleFill;

    static void Fields(Platform::FieldList<KivHudBulletContainer>& f) {
        f.Add("templateBullet", &KivHudBulletContainer::templateBullet);
        f.Add("durationFill", &KivHudBulletContainer::durationFill);
        f.Add("particleFill", &KivHudBulletContainer::particleFill);
    }

    Zorvel::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
    bool IsFull() const { return _availableBullets.empty(); }

    KivHudBulletContainer& InitContainer(Zorvel::Core::ISceneStarter& sceneStarter, int maxCount);
    // `count` bullets of the pool, from index (pool size - count - 1), become the ones to fill, all shown;
    // a count of the pool size or more takes the whole pool. Other bullets are left as they are.
    KivHudBulletContainer& Show(int count);
    KivHudBulletContainer& Reset();
    void FillLast(bool flag);
    void UpdateContainer(float dt);

    const std::vector<KivHudBullet*>& Pool() const { return _poolBullets; }
    const std::vector<KivHudBullet*>& Available() const { return _availableBullets; }
    const std::vector<KivHudBullet*>& Filled() const { return _filledBullets; }

private:
    void PlayFillParticle(const KivHudBullet& bullet) const;

    Zorvel::Core::ISceneStarter* _sceneStarter = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    std::vector<KivHudBullet*> _poolBullets;
    std::vector<KivHudBullet*> _availableBullets;
    std::vector<KivHudBullet*> _filledBullets;  // the last filled at the back
};

}  // namespace Kiv
