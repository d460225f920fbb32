#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Zorvel::Core {
class ISceneStarter;
}

namespace Zorvel::UI {

class ZScreenManager;

// One screen of a screen manager, named by its id. The base shows and hides at once by switching its
// object on and off; a screen with a transition of its own overrides SetShow, marks itself as
// transitioning while it runs and calls onDone at its end. Components below it that take part in the
// screen's life (IScreenComponent) are initialised and updated with it.
class ZScreen : public Platform::Component {
    PLATFORM_COMPONENT(ZScreen, Platform::Component)

    class IScreenComponent {
    public:
        virtual ~IScreenComponent() = default;
        virtual void InitScreenComponent(ZScreen& screen) = 0;
        virtual void UpdateScreenComponent(float dt) = 0;
    };

    std::string id;
    bool isDefault = false;

    static void Fields(Platform::FieldList<ZScreen>& f) {
        f.Add("id", &ZScreen::id);
        f.Add("isDefault", &ZScreen::isDefault);
    }

    bool IsTransitioning() const { return _isTransitioning; }
    Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
    ZScreenManager* ScreenManager() const { return _screenManager; }
    const std::vector<IScreenComponent*>& ScreenComponents() const { return _components; }

    // Whether the screen's object is switched on.
    bool IsVisible() const;
    void SetVisible(bool visible);

    virtual void SetShow(bool flag, std::function<void()> onDone);
    virtual void InitScreen(Core::ISceneStarter& sceneStarter, ZScreenManager& controller);
    virtual void UpdateScreen(float dt);

protected:
    void SetTransitioning(bool transitioning) { _isTransitioning = transitioning; }

private:
    bool _isTransitioning = false;
    Core::ISceneStarter* _sceneStarter = nullptr;
    ZScreenManager* _screenManager = nullptr;
    std::vector<IScreenComponent*> _components;
};

}  // namespace Zorvel::UI
