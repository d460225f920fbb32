/*
 * Hands alert requests to the callbacks the current scene has added and drops those callbacks at
 * every scene change but the initial one.
 */
#include "ui/ZAlertSystem.h"

namespace Zorvel::UI {

ZAlertSystem::~ZAlertSystem() {
    Release();
}

void ZAlertSystem::Show(const ShowOptions& options) {
    _curShowOptions = options;
    OnShow.Raise(options);
}

void ZAlertSystem::Hide() {
    OnHide.Raise();
}

void ZAlertSystem::StartSystem(Core::ZEngine& gameEngine) {
    Release();
    _engine = &gameEngine;
    _engine->OnChangeScene.Add({this, &ZAlertSystem::OnChangeScene});
}

void ZAlertSystem::OnChangeScene(const Core::ZEngine::ChangeSceneEv& ev) {
    if (ev.IsInitial()) return;
    OnShow.Clear();
    OnHide.Clear();
}

void ZAlertSystem::Release() {
    // The pointer is used only while it is still the current engine; a second Release finds null
    // and does nothing.
    if (_engine && Core::ZEngine::Instance() == _engine)
        _engine->OnChangeScene.Remove({this, &ZAlertSystem::OnChangeScene});
    _engine = nullptr;
}

}  // namespace Zorvel::UI
