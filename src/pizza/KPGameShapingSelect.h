#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "food/IGameObject.h"
#include "pizza/KPSlide.h"
#include "platform/math/Vec.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Kiv::Pizza {

class KPGameController;
class KPGameShapingSelectItem;

// The tray of shape buttons at the bottom of the shaping page. It slides up into view and down out of
// it; a tap on a button chooses that shape, unless the tray is disabled or the shape is already chosen.
class KPGameShapingSelect : public Platform::Component, public Food::IGameObject {
    PLATFORM_COMPONENT(KPGameShapingSelect, Platform::Component)

    // Its height is how far the tray slides.
    Platform::SpriteRenderer* boundRenderer = nullptr;

    static void Fields(Platform::FieldList<KPGameShapingSelect>& f) {
        f.Add("boundRenderer", &KPGameShapingSelect::boundRenderer);
    }

    bool IsDisabled() const { return _isDisabled; }
    KPGameShapingSelect& SetDisabled(bool flag);
    KPGameController* GameController() const { return _controller; }

    // Up so that it stands on the screen's bottom edge (flag true), or down just below it. With isForce
    // it is put there at once and onDone is not called.
    void Show(bool flag, bool isForce = false, std::function<void()> onDone = {});
    void OnTapItem(KPGameShapingSelectItem& item);

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    const std::vector<KPGameShapingSelectItem*>& Items() const { return _items; }
    bool IsSliding() const { return _tw.IsRunning(); }

private:
    std::optional<Platform::Vec2> TargetPos(bool flag) const;

    KPGameController* _controller = nullptr;
    Platform::Camera* _renderCamera = nullptr;
    std::vector<KPGameShapingSelectItem*> _items;
    KPSlide _tw;
    bool _isDisabled = false;
};

}  // namespace Kiv::Pizza
