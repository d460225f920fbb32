/*
 * Adds a scene-change listener to the shared settings start-up, which shows or hides the settings
 * button by the new scene's name.
 */
#include "services/KPSettings.h"

#include "engine/StringExt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Kiv {

void KPSettings::StartSystem(Zorvel::Core::ZEngine& engine) {
    KivSettings::StartSystem(engine);
    engine.OnChangeScene.Add({this, &KPSettings::OnChangeScene});
}

void KPSettings::OnChangeScene(const Zorvel::Core::ZEngine::ChangeSceneEv& ev) {
    // Without a button, scene changes have no effect.
    if (btnSettings)
        btnSettings->Object().SetActive(!Zorvel::StringExt::CompareStandard(ev.SceneName(), "Game"));
}

}  // namespace Kiv
