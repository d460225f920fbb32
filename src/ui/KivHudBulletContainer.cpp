/*
 * Moves bullets between two stacks, the available and the filled, while the pool keeps them all.
 * InitContainer makes the pool, Show chooses what can be filled, and FillLast takes from the back
 * of one stack and puts on the back of the other. Reset belongs before a new Show, since Show
 * leaves the filled stack as it is.
 */
#include "ui/KivHudBulletContainer.h"

#include <algorithm>
#include <optional>

#include "engine/ISceneStarter.h"
#include "engine/SceneObjectExt.h"
#include "engine/ScreenUtils.h"
#include "engine/ZParticlePool.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

KivHudBulletContainer& KivHudBulletContainer::InitContainer(Zorvel::Core::ISceneStarter& sceneStarter,
                                                            int maxCount) {
    _sceneStarter = &sceneStarter;
    _particlePool = sceneStarter.GetController<Zorvel::TwoDee::ZParticlePool>(false);
    // Without a template the pool stays empty, and Show then has nothing to pick.
    if (!templateBullet) return *this;
    for (int i = 0; i < maxCount; ++i) {
        auto* bullet = Zorvel::SceneObjectExt::Clone<KivHudBullet>(templateBullet->Object(), &Object());
        if (bullet) _poolBullets.push_back(&bullet->Init(*this));
    }
    return *this;
}

KivHudBulletContainer& KivHudBulletContainer::Show(int count) {
    // Kept inside the pool: a count beyond it would start before the first bullet.
    const int size = static_cast<int>(_poolBullets.size());
    count = std::clamp(count, 0, size);
    const int first = std::max(size - count - 1, 0);
    // A pool of 6 and a count of 4 give first = 1, so bullets 1 to 4 are in play. A count of 6
    // would give -1, which is raised to 0.
    _availableBullets.assign(_poolBullets.begin() + first, _poolBullets.begin() + first + count);
    for (KivHudBullet* bullet : _availableBullets) bullet->Show(true);
    return *this;
}

KivHudBulletContainer& KivHudBulletContainer::Reset() {
    // The whole pool becomes available here though every bullet is hidden, so Show has to follow
    // to narrow it.
    _availableBullets = _poolBullets;
    _filledBullets.clear();
    for (KivHudBullet* bullet : _poolBullets) bullet->Show(false).Clear();
    return *this;
}

void KivHudBulletContainer::FillLast(bool flag) {
    if (!flag) {
        if (_filledBullets.empty()) return;
        KivHudBullet* bullet = _filledBullets.back();
        _filledBullets.pop_back();
        bullet->Fill(false, durationFill);
        // The bullet emptied last goes to the back, so it is also the next one to be filled.
        _availableBullets.push_back(bullet);
        return;
    }
    if (!_availableBullets.empty()) {
        KivHudBullet* bullet = _availableBullets.back();
        _availableBullets.pop_back();
        bullet->Fill(true, durationFill);
        _filledBullets.push_back(bullet);
        PlayFillParticle(*bullet);
    }
    // Raised when the last bullet starts to fade in, not when its fade is over.
    if (_availableBullets.empty()) OnFull.Raise();
}

void KivHudBulletContainer::UpdateContainer(float dt) {
    // The whole pool is updated, because a bullet may still be fading after it has changed stacks.
    for (KivHudBullet* bullet : _poolBullets) bullet->UpdateBullet(dt);
}

// A bullet on a screen canvas is placed in screen pixels: the burst goes where the camera shows it.
void KivHudBulletContainer::PlayFillParticle(const KivHudBullet& bullet) const {
    if (!_particlePool || particleFill.empty()) return;
    Platform::Vec3 at = bullet.GetTransform().Position();
    if (dynamic_cast<const Platform::RectTransform*>(&bullet.GetTransform())) {
        std::optional<Platform::Vec2> screen = Zorvel::ScreenUtils::ScreenPointOf(bullet.Object());
        const Platform::Camera* camera = Platform::Camera::Main();
        // Without a screen point or a main camera there is no burst, but the bullet still fills.
        if (!screen || !camera) return;
        at = camera->ScreenToWorldPoint({*screen, 0});
    }
    _particlePool->Activate(particleFill, at);
}

}  // namespace Kiv
