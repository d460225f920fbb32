/*
 * Shows and hides one screen through its object's active switch and passes initialisation and
 * frame updates on to the components found below it.
 */
#include "ui/ZScreen.h"

#include "platform/scene/SceneObject.h"

namespace Zorvel::UI {

bool ZScreen::IsVisible() const {
    return Object().IsActiveSelf();
}

void ZScreen::SetVisible(bool visible) {
    Object().SetActive(visible);
}

void ZScreen::SetShow(bool flag, std::function<void()> onDone) {
    SetVisible(flag);
    // The callback runs before SetShow returns, so the caller must be ready for it at once; it may
    // also be empty.
    if (onDone) onDone();
}

void ZScreen::InitScreen(Core::ISceneStarter& sceneStarter, ZScreenManager& controller) {
    _sceneStarter = &sceneStarter;
    _screenManager = &controller;
    _components = Object().GetComponentsInChildren<IScreenComponent>(true);
    for (IScreenComponent* component : _components) component->InitScreenComponent(*this);
}

void ZScreen::UpdateScreen(float dt) {
    for (IScreenComponent* component : _components) component->UpdateScreenComponent(dt);
}

}  // namespace Zorvel::UI
