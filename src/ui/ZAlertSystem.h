#pragma once

#include <functional>
#include <string>

#include "engine/CallbackList.h"
#include "engine/ISystem.h"
#include "engine/ZEngine.h"
#include "platform/scene/Component.h"

namespace Zorvel::UI {

// Relays requests for a yes/no alert to the alert view that the current scene has subscribed; it draws
// nothing itself. The listeners of a scene are let go when the next scene has loaded, so a view that is
// gone never hears of an alert.
class ZAlertSystem : public Platform::Component, public Core::ISystem {
    PLATFORM_COMPONENT(ZAlertSystem, Platform::Component)

    // One answer button: its label and what choosing it does.
    struct ActionOptions {
        std::string Txt;
        std::function<void()> OnTap;
    };

    struct ShowOptions {
        std::string Title;
        std::string Content;
        ActionOptions YesOption;
        ActionOptions NoOption;
    };

    CallbackList<const ShowOptions&> OnShow;
    CallbackList<> OnHide;

    ~ZAlertSystem() override;

    virtual void Show(const ShowOptions& options);
    // The alert requested last.
    const ShowOptions& CurShowOptions() const { return _curShowOptions; }

    void InitSystem() override {}
    void StartSystem(Core::ZEngine& gameEngine) override;
    void UpdateSystem(float) override {}
    void OnDestroyed() override { Release(); }

protected:
    virtual void Hide();

private:
    void OnChangeScene(const Core::ZEngine::ChangeSceneEv& ev);
    void Release();

    ShowOptions _curShowOptions;
    Core::ZEngine* _engine = nullptr;
};

}  // namespace Zorvel::UI
