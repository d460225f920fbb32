#pragma once

#include <vector>

#include "engine/ISceneStarter.h"
#include "platform/scene/Component.h"

namespace Zorvel::Core {

// The per-scene object: before the scene's first frame it collects the controllers on the configured
// objects (each once), initialises them in order, announces that all are initialised, and from then on
// updates them every frame.
class SceneStarter : public Platform::Component, public ISceneStarter {
    PLATFORM_COMPONENT(SceneStarter, Platform::Component)

    // The objects that carry this scene's controllers, in start-up order.
    std::vector<Platform::SceneObject*> m_sceneControllerObjs;

    static void Fields(Platform::FieldList<SceneStarter>& f) {
        f.Add("m_sceneControllerObjs", &SceneStarter::m_sceneControllerObjs);
    }

    ZEngine* Engine() const override { return _engine; }
    const std::vector<ISceneController*>& Controllers() const override { return m_controllers; }

    void OnFirstFrame() override;
    void Update(float dt) override;

private:
    void CollectControllers();

    std::vector<ISceneController*> m_controllers;  // insertion order, no duplicates
    ZEngine* _engine = nullptr;
};

}  // namespace Zorvel::Core
