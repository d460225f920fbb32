#pragma once

#include <memory>
#include <string>

#include "engine/ISceneController.h"
#include "input/ZTouchSurface.h"
#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Zorvel::TwoDee {

class ZParticlePool;

// Draws a particle trail under the finger: every moving touch on its touch surface plays the trail effect
// of the scene's particle pool at the touch's place in the world. A scene controller, so that it finds the
// pool once every controller of the scene has been initialised.
class ZParticlePlayer : public Platform::Component, public Core::ISceneController {
    PLATFORM_COMPONENT(ZParticlePlayer, Platform::Component)

    static void Fields(Platform::FieldList<ZParticlePlayer>& f) {
        f.Add("renderCamera", &ZParticlePlayer::renderCamera);
        f.Add("touchSurface", &ZParticlePlayer::touchSurface);
        f.Add("swipeParticleId", &ZParticlePlayer::swipeParticleId);
    }

    Platform::Camera* renderCamera = nullptr;
    UI::ZTouchSurface* touchSurface = nullptr;
    std::string swipeParticleId;

    ZParticlePool* ParticlePool() const { return _particlePool; }

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Plays the effect at the world point under the screen point (at the camera's own depth).
    void PlayParticle(const std::string& particleId, Platform::Vec2 screenPos);
    void PlayParticle(const std::string& particleId, Platform::Vec3 worldPos);

    void OnDestroyed() override;

private:
    void OnStartSceneController(Core::ISceneStarter& sceneStarter);
    void OnMovingTouch(const UI::ZTouchSurface::Touch& touch);

    ZParticlePool* _particlePool = nullptr;
    UI::ZTouchSurface* _subscribedSurface = nullptr;
    std::weak_ptr<const void> surfaceLifetime_;
};

}  // namespace Zorvel::TwoDee
