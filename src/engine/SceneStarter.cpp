/*
 * Turns the configured scene objects into one controller list that start-up and the frame updates
 * share. OnFirstFrame fills the list, so before it has run Update loops over nothing.
 */
#include "engine/SceneStarter.h"

#include <algorithm>

#include "engine/ZEngine.h"
#include "platform/core/Log.h"

namespace Zorvel::Core {

void SceneStarter::OnFirstFrame() {
    _engine = ZEngine::Instance();
    CollectControllers();
    // Collecting is finished before the first call, so a controller can already find later ones
    // through Controllers(), though not yet initialised.
    for (std::size_t i = 0; i < m_controllers.size(); ++i) m_controllers[i]->InitSceneController(*this);
    OnStartSceneController.Raise(*this);
}

void SceneStarter::CollectControllers() {
    for (Platform::SceneObject* object : m_sceneControllerObjs) {
        auto* controller = object ? object->GetComponent<ISceneController>() : nullptr;
        if (!controller) {
            Platform::Log::Error("scene controller objects " +
                                 (object ? object->Path() : std::string("none")) +
                                 " is not a scene controller");
            continue;
        }
        // The first place counts: objects A, B, A give controllers A, B.
        if (std::find(m_controllers.begin(), m_controllers.end(), controller) == m_controllers.end()) {
            m_controllers.push_back(controller);
        }
    }
}

void SceneStarter::Update(float dt) {
    for (std::size_t i = 0; i < m_controllers.size(); ++i) m_controllers[i]->UpdateSceneController(dt);
}

}  // namespace Zorvel::Core
