#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/scene/Component.h"
#include "ui/ZScreen.h"

namespace Zorvel::Core {
class ISceneStarter;
}

namespace Zorvel::UI {

// Switches the screens below it on and off by id. Screens marked as default are shown at the start.
// Showing a screen hides the one shown last, unless the manager is stackable, where screens pile up.
// Every change is announced twice, when it begins ("will") and when it has ended ("did"), and no switch
// is taken while any screen runs a transition. Its owner (a scene controller) calls InitScreenManager
// once and UpdateScreenManager every frame.
class ZScreenManager : public Platform::Component {
    PLATFORM_COMPONENT(ZScreenManager, Platform::Component)

    enum class ShowState { WillShow = 0, DidShow = 1 };
    enum class HideState { WillHide = 0, DidHide = 1 };

    struct ShowEv {
        std::string ScreenId;
        ShowState State = ShowState::WillShow;
        bool IsWillShow() const { return State == ShowState::WillShow; }
        bool IsDidShow() const { return State == ShowState::DidShow; }
    };

    struct HideEv {
        std::string ScreenId;
        HideState State = HideState::WillHide;
        bool IsWillHide() const { return State == HideState::WillHide; }
        bool IsDidHide() const { return State == HideState::DidHide; }
    };

    // Something below the manager that it initialises and updates, beside the screens.
    class IScreenObject {
    public:
        virtual ~IScreenObject() = default;
        virtual void InitScreenObject(ZScreenManager& controller) = 0;
        virtual void UpdateScreenObject(float dt) = 0;
    };

    CallbackList<const ShowEv&> OnShow;
    CallbackList<const HideEv&> OnHide;
    bool isStackable = false;
    // Names of show and hide effects for screens that have them; the manager itself does not use them.
    std::string onShowTweenId = "onshow";
    std::string onHideTweenId = "onhide";

    static void Fields(Platform::FieldList<ZScreenManager>& f) {
        f.Add("isStackable", &ZScreenManager::isStackable);
        f.Add("onShowTweenId", &ZScreenManager::onShowTweenId);
        f.Add("onHideTweenId", &ZScreenManager::onHideTweenId);
    }

    bool IsTransitioning() const;

    void InitScreenManager(Core::ISceneStarter& sceneStarter);
    void UpdateScreenManager(float dt);

    // Each answers whether a change was started.
    bool ShowScreen(const std::string& screenId) { return SwitchView(screenId, true); }
    bool HideScreen(const std::string& screenId) { return SwitchView(screenId, false); }
    bool ShowScreen(const std::string& screenId, bool flag) { return SwitchView(screenId, flag); }
    bool SwitchView(const std::string& viewId, bool flag);

    // The screen of that id; none when there is none.
    ZScreen* GetScreen(const std::string& screenId) const;
    // The screens shown through the manager, in the order they were shown: the last is on top.
    const std::vector<ZScreen*>& Showings() const { return _showings; }
    const std::vector<std::pair<std::string, ZScreen*>>& Screens() const { return _screens; }

private:
    void CollectScreens(Core::ISceneStarter& sceneStarter);
    void CollectScreenObjects();
    void ShowView(ZScreen& screen, bool flag);

    std::vector<std::pair<std::string, ZScreen*>> _screens;  // in the order they were found
    std::vector<ZScreen*> _showings;
    std::vector<IScreenObject*> _screenObjects;  // each once
};

}  // namespace Zorvel::UI
