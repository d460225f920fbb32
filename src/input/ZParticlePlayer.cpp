/*
 * Joins a touch surface to the particle pool in two stages. InitSceneController only registers for
 * the scene's start; the start callback then looks up the pool and subscribes to the surface. From
 * there each moving touch goes from screen point to world point to pool.
 */
#include "input/ZParticlePlayer.h"

#include "engine/ISceneStarter.h"
#include "engine/ZParticlePool.h"
#include "platform/render/Camera.h"

namespace Zorvel::TwoDee {

void ZParticlePlayer::InitSceneController(Core::ISceneStarter& sceneStarter) {
    sceneStarter.OnStartSceneController.Add({this, &ZParticlePlayer::OnStartSceneController});
}

void ZParticlePlayer::OnStartSceneController(Core::ISceneStarter& sceneStarter) {
    _particlePool = sceneStarter.GetController<ZParticlePool>();
    // A repeated start looks the pool up again but never adds a second subscription, which would
    // play each effect twice.
    if (!touchSurface || _subscribedSurface) return;
    _subscribedSurface = touchSurface;
    surfaceLifetime_ = touchSurface->Lifetime();
    touchSurface->OnMovingTouch.Add({this, &ZParticlePlayer::OnMovingTouch});
}

void ZParticlePlayer::UpdateSceneController(float) {}

void ZParticlePlayer::OnMovingTouch(const UI::ZTouchSurface::Touch& touch) {
    PlayParticle(swipeParticleId, touch.ScreenPos());
}

void ZParticlePlayer::PlayParticle(const std::string& particleId, Platform::Vec2 screenPos) {
    // This overload only finds the world point and leaves the pool check to the Vec3 overload,
    // which also serves callers that have a world position.
    if (particleId.empty()) return;
    const Platform::Camera* camera = renderCamera ? renderCamera : Platform::Camera::Main();
    if (!camera) return;
    PlayParticle(particleId, camera->ScreenToWorldPoint({screenPos, 0}));
}

void ZParticlePlayer::PlayParticle(const std::string& particleId, Platform::Vec3 worldPos) {
    // The pool is null until the scene has started, so earlier calls do nothing.
    if (particleId.empty() || !_particlePool) return;
    _particlePool->Activate(particleId, worldPos);
}

void ZParticlePlayer::OnDestroyed() {
    // The surface may outlive the player (or have gone before it, when the scene goes).
    if (_subscribedSurface && !surfaceLifetime_.expired())
        _subscribedSurface->OnMovingTouch.Remove({this, &ZParticlePlayer::OnMovingTouch});
    _subscribedSurface = nullptr;
}

}  // namespace Zorvel::TwoDee
