/*
 * Collects the screens and screen objects below the manager, shows the defaults, and from then on
 * switches screens by id. SwitchView decides whether a change may start; ShowView carries it out,
 * raising the events and keeping _showings in order. InitScreenManager has to run first, since
 * lookups and updates work on the lists it fills.
 */
#include "ui/ZScreenManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Zorvel::UI {

bool ZScreenManager::IsTransitioning() const {
    return std::any_of(_screens.begin(), _screens.end(),
                       [](const auto& entry) { return entry.second->IsTransitioning(); });
}

void ZScreenManager::InitScreenManager(Core::ISceneStarter& sceneStarter) {
    _screens.clear();
    _showings.clear();
    CollectScreens(sceneStarter);
    CollectScreenObjects();
    // Start-up bypasses the switching rule: every default screen is shown, even in a manager that is
    // not stackable.
    for (const auto& [id, screen] : _screens) {
        if (screen->isDefault) {
            ShowView(*screen, true);
        } else {
            // Hidden without an event, whereas a default screen raises OnShow; a listener that
            // needs the start-up events must be added before InitScreenManager.
            screen->SetVisible(false);
        }
    }
}

void ZScreenManager::CollectScreens(Core::ISceneStarter& sceneStarter) {
    for (ZScreen* screen : Object().GetComponentsInChildren<ZScreen>(true)) {
        screen->InitScreen(sceneStarter, *this);
        // The check comes after InitScreen, so a left-out duplicate is initialised but gets no
        // updates.
        if (GetScreen(screen->id)) {
            // The first screen of an id keeps it; the later one is hidden and never shown by the manager.
            Platform::Log::Error("screens " + Object().Path() + ": two screens have the id \"" + screen->id +
                                 "\"; " + screen->Object().Path() + " is left out");
            screen->SetVisible(false);
            continue;
        }
        _screens.emplace_back(screen->id, screen);
    }
}

void ZScreenManager::CollectScreenObjects() {
    _screenObjects.clear();
    for (IScreenObject* object : Object().GetComponentsInChildren<IScreenObject>(true)) {
        if (std::find(_screenObjects.begin(), _screenObjects.end(), object) != _screenObjects.end()) continue;
        object->InitScreenObject(*this);
        _screenObjects.push_back(object);
    }
}

void ZScreenManager::UpdateScreenManager(float dt) {
    for (IScreenObject* object : _screenObjects) object->UpdateScreenObject(dt);
    for (const auto& [id, screen] : _screens) screen->UpdateScreen(dt);
}

bool ZScreenManager::SwitchView(const std::string& viewId, bool flag) {
    if (IsTransitioning()) return false;
    ZScreen* screen = GetScreen(viewId);
    if (!screen || screen->IsVisible() == flag) return false;
    // With A showing, a request for B raises A's will-hide before B's will-show. Just the screen
    // shown last is hidden, so of two default screens the earlier one stays on.
    if (!isStackable && flag && !_showings.empty()) ShowView(*_showings.back(), false);
    ShowView(*screen, flag);
    return true;
}

ZScreen* ZScreenManager::GetScreen(const std::string& screenId) const {
    for (const auto& [id, screen] : _screens)
        if (id == screenId) return screen;
    return nullptr;
}

void ZScreenManager::ShowView(ZScreen& screen, bool flag) {
    std::string id = screen.id;
    if (flag) {
        OnShow.Raise(ShowEv{id, ShowState::WillShow});
        // The callback holds its own copy of the id, as a transition may call it after this
        // function has returned. A base ZScreen calls it inside SetShow, so DidShow is then raised
        // before the screen enters _showings.
        screen.SetShow(true, [this, id] { OnShow.Raise(ShowEv{id, ShowState::DidShow}); });
        _showings.push_back(&screen);
    } else {
        OnHide.Raise(HideEv{id, HideState::WillHide});
        screen.SetShow(false, [this, id] { OnHide.Raise(HideEv{id, HideState::DidHide}); });
        std::erase(_showings, &screen);
    }
}

}  // namespace Zorvel::UI
