#pragma once

#include <functional>
#include <optional>

#include "food/IGameObject.h"
#include "pizza/KPSlide.h"
#include "ui/KivHudScrollSnap.h"

namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv::Pizza {

class KPGameController;

// The pizza game's strip of choices on the left edge of the screen. It starts out of view, slides in
// and out along the edge, and pops at every snap. The game controller drives it as a game object.
class KPGameScrollSnap : public KivHudScrollSnap, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGameScrollSnap, KivHudScrollSnap)

    // Slides in so that its left edge touches the screen's (flag true), or out just past it. With
    // isForce it is put there at once and onDone is not called.
    void Show(bool flag, bool isForce = false, std::function<void()> onDone = {});

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    bool IsSliding() const { return _tw.IsRunning(); }

private:
    std::optional<Platform::Vec2> TargetPos(bool flag) const;

    KPGameController* _gc = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Platform::Camera* _renderCamera = nullptr;
    KPSlide _tw;
};

}  // namespace Kiv::Pizza
