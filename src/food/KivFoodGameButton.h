#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ObservableTimer.h"
#include "food/IGameObject.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZSmoothPingPong.h"

namespace Platform {
class RectTransform;
}
namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv::Food {

// An on-screen button of a food game that slides in and out between two anchored positions along a
// gentle curve, and rocks to draw attention. A hidden button ends its slide inactive. It carries at most
// one tap action of its own, played after the tap sound. One delay slot serves a delayed Show and the
// endless shake, so starting either cancels the other's wait.
class KivFoodGameButton : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGameButton, Platform::Component)

    using Action = std::function<void()>;

    Platform::Button* btn = nullptr;
    float durationMove = 0.3f;
    Platform::Vec2 showPos{};
    Platform::Vec2 hidePos{};
    std::string sfxTap = "tap";

    static void Fields(Platform::FieldList<KivFoodGameButton>& f) {
        f.Add("btn", &KivFoodGameButton::btn);
        f.Add("durationMove", &KivFoodGameButton::durationMove);
        f.Add("showPos", &KivFoodGameButton::showPos);
        f.Add("hidePos", &KivFoodGameButton::hidePos);
        f.Add("sfxTap", &KivFoodGameButton::sfxTap);
    }

    bool IsMoving() const { return _bezier.has_value(); }
    bool IsShaking() const { return _pingPong.has_value(); }
    bool IsWaiting() const { return _delay.has_value(); }

    KivFoodGameButton& Show(bool flag, Action onDone = {}, float delay = 0);
    // Shows the button, and once it has arrived makes onTap its tap action.
    KivFoodGameButton& ShowThenOnTap(Action onTap);
    KivFoodGameButton& OnTap(Action onTap);
    KivFoodGameButton& RemoveTapListeners();
    KivFoodGameButton& RemoveTapListenersAndHide(Action onDone = {});
    // loopCount swings between -rotation and rotation degrees, eased in and out, `duration` each.
    KivFoodGameButton& Shake(int loopCount, float duration, float rotation = 10, Action onDone = {});
    // One shake every `delay` seconds, for ever.
    KivFoodGameButton& ShakeInfinitely(float duration, float rotation, float delay = 1);

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

protected:
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Platform::RectTransform* _rt = nullptr;

private:
    void SetShow(bool flag, Action onDone);
    void Wait(float delay, Action then);

    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    std::optional<Zorvel::Tween::ZSmoothPingPong> _pingPong;
    std::optional<Zorvel::Chrono::ObservableTimer> _delay;
    // Counts the shakes started, so the end of a replaced shake does not clear its successor.
    unsigned _shakeId = 0;
};

}  // namespace Kiv::Food
