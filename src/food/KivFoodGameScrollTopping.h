#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "food/IGameObject.h"
#include "food/KivFoodGameScrollToppingItem.h"
#include "input/ZDraggable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "tween/InterpolationFloat.h"
#include "tween/ZBezierCurve.h"

namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv::Food {

// A horizontal strip of toppings (the selected food's list under `resourcePrefix`). A finger moving
// sideways scrolls it, snapping back within its ends when let go; a finger moving `yOffsetToRelease` up
// from a topping pulls it out: `draggedItem` follows the finger with that topping's variant and, when let
// go, is handed to OnReleasedDraggedItem, and the strip's topping comes back pulsing with its next
// variant. Without its topping list the strip is said once and stays empty and undraggable.
class KivFoodGameScrollTopping : public Zorvel::TwoDee::ZDraggable, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGameScrollTopping, Zorvel::TwoDee::ZDraggable)

    static void Fields(Platform::FieldList<KivFoodGameScrollTopping>& f) {
        f.Add("templateItem", &KivFoodGameScrollTopping::templateItem);
        f.Add("parentItem", &KivFoodGameScrollTopping::parentItem);
        f.Add("resourcePrefix", &KivFoodGameScrollTopping::resourcePrefix);
        f.Add("startPosX", &KivFoodGameScrollTopping::startPosX);
        f.Add("spacing", &KivFoodGameScrollTopping::spacing);
        f.Add("visibleItemCount", &KivFoodGameScrollTopping::visibleItemCount);
        f.Add("draggedItem", &KivFoodGameScrollTopping::draggedItem);
        f.Add("sfxItemStartDrag", &KivFoodGameScrollTopping::sfxItemStartDrag);
        f.Add("yOffsetToRelease", &KivFoodGameScrollTopping::yOffsetToRelease);
    }

    CallbackList<Platform::SpriteRenderer*> OnReleasedDraggedItem;
    KivFoodGameScrollToppingItem* templateItem = nullptr;
    Platform::Transform* parentItem = nullptr;
    std::string resourcePrefix;
    float startPosX = 0;
    float spacing = 0;
    int visibleItemCount = 6;
    Platform::SpriteRenderer* draggedItem = nullptr;
    std::string sfxItemStartDrag;
    float yOffsetToRelease = 1.5f;

    void PreInitGameObject(KivFoodGameController&) override {}
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    void Move(Platform::Vec2 to, std::function<void()> onDone = {});
    void Show(Platform::Vec2 to, std::function<void()> onDone = {});
    void Hide(std::function<void()> onDone = {});

    const std::vector<KivFoodGameScrollToppingItem*>& Items() const { return _items; }
    bool IsSnapping() const { return _twSnap.has_value(); }
    bool IsMovingStrip() const { return _bezier.has_value(); }
    // The lowest x the content may rest at.
    float LowestX() const;

private:
    void LoadItems(KivFoodGameController& gc);
    void PressStarted(Platform::Vec2 p);
    void Dragged(Platform::Vec2 p);
    void PressEnded();
    void SnapContentTo(float x);
    void Clamp();
    Platform::Vec2 WorldPoint(const Platform::PointerEventData& eventData) const;

    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    std::vector<KivFoodGameScrollToppingItem*> _items;
    Platform::Vec2 _initDragPos{};
    Platform::Vec2 _prevDragPos{};
    KivFoodGameScrollToppingItem* _focusedItem = nullptr;
    KivFoodGameScrollToppingItem* _draggingItem = nullptr;
    std::optional<Zorvel::Tween::InterpolationFloat> _twSnap;
    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    Platform::Vec2 _initPos{};
    bool _hasDragged = false;
    bool _snapDone = false;
    bool _moveDone = false;
    std::function<void()> _onMoved;
};

}  // namespace Kiv::Food
