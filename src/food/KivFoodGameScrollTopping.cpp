/*
 * Builds a strip of toppings from the selected food's list, then scrolls it or lets one be pulled
 * out. The drag events subscribed in InitGameObject feed PressStarted, Dragged and PressEnded,
 * which share the focused and the pulled item. Show and Hide fly the whole strip with `_bezier`,
 * while `_twSnap` slides only the content under `parentItem`. Both animations advance in
 * UpdateGameObject; their end callbacks merely set a flag, and the object is destroyed after its
 * update call has returned, not from inside its own callback.
 */
#include "food/KivFoodGameScrollTopping.h"

#include "audio/ZSfxManager.h"
#include "engine/SceneObjectExt.h"
#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameScrollToppingData.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

namespace {

// The strip flies in and out in 0.5 s along a curve a tenth along the line plus (1, 2); the content
// snaps in 0.2 s; when shown it starts 5 units to the right and snaps to 0.
constexpr float MoveDuration = 0.5f;
constexpr float ControlT = 0.1f;
const Platform::Vec2 ControlOffset{1, 2};
constexpr float SnapDuration = 0.2f;
constexpr float ShowContentX = 5;

}  // namespace

void KivFoodGameScrollTopping::InitGameObject(KivFoodGameController& gc) {
    InitDraggable(gc.renderCamera);
    // Dragging stays off until Show finds at least one item.
    Disabled = true;
    _sfx = gc.Sfx();
    OnDragStart += [this](const Platform::PointerEventData& e) { PressStarted(WorldPoint(e)); };
    OnDragging += [this](Platform::Vec2 p) {
        if (IsFocus()) Dragged(p);
    };
    OnDragEnd += [this](const Platform::PointerEventData&) { PressEnded(); };
    LoadItems(gc);
    if (draggedItem)
        draggedItem->Object().SetActive(false);
    else
        Platform::Log::ErrorOnce("topping strip " + Object().Path() +
                                 ": no draggedItem: a pulled topping can be neither shown nor handed on");
    // Home position for Hide, so it has to be read before the first Move.
    _initPos = GetTransform().Position().XY();
}

// Each early return leaves `_items` empty, which Show turns into a disabled strip.
void KivFoodGameScrollTopping::LoadItems(KivFoodGameController& gc) {
    const std::string path = Object().Path();
    if (!templateItem || !parentItem) {
        Platform::Log::ErrorOnce("topping strip " + path + ": " +
                                 (templateItem ? "no parentItem" : "no templateItem"));
        return;
    }
    // Loading goes on regardless; items without a renderer are passed over when a press looks for
    // its topping.
    if (!templateItem->GetComponent<Platform::SpriteRenderer>())
        Platform::Log::ErrorOnce("topping strip " + path +
                                 ": its templateItem has no sprite renderer to show a topping");
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    const std::string resource = resourcePrefix + "/" + food;
    Platform::Runtime* world = WorldOrCurrent();
    // Preset for the case without a runtime, where Load is not called and cannot give a reason.
    std::string error = "no runtime";
    auto data = world ? KivFoodGameScrollToppingData::Load(world->Assets(), resource, error) : nullptr;
    if (!data) {
        Platform::Log::ErrorOnce("topping strip " + path + ": topping list \"" + resource +
                                 "\" for the selected food: " + error + "; the strip stays empty");
        return;
    }
    for (std::size_t i = 0; i < data->models.size(); ++i) {
        auto* item = Zorvel::SceneObjectExt::Clone<KivFoodGameScrollToppingItem>(templateItem->Object(),
                                                                                 &parentItem->Object());
        if (!item) continue;
        item->Object().SetActive(true);
        item->InitItem(data->models[i].sprThumb, data->models[i].sprContents);
        // Places follow the list index: a start of 1 and a spacing of 2 give 1, 3, 5. A clone that
        // failed leaves its place empty, as i still counts it.
        Zorvel::TransformExt::SetX(item->GetTransform(), startPosX + static_cast<float>(i) * spacing);
        _items.push_back(item);
    }
}

void KivFoodGameScrollTopping::UpdateGameObject(float dt) {
    if (_twSnap) {
        _twSnap->Run(dt);
        if (_snapDone) _twSnap.reset();
    }
    if (_bezier) {
        _bezier->Update(dt);
        if (_moveDone) {
            _bezier.reset();
            // The finished curve is dropped and the callback moved into a local first, so the
            // callback may itself call Move: the new curve and its `_onMoved` are not overwritten
            // on return.
            if (auto onMoved = std::move(_onMoved)) onMoved();
        }
    }
    for (auto* item : _items) item->UpdateItem(dt);
}

Platform::Vec2 KivFoodGameScrollTopping::WorldPoint(const Platform::PointerEventData& eventData) const {
    const Platform::Camera* camera = _camera ? _camera : Platform::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({eventData.position, 0}).XY() : eventData.position;
}

// Starts from wherever the strip is now, so it can interrupt a flight under way; the interrupted
// flight's onDone is replaced and does not run.
void KivFoodGameScrollTopping::Move(Platform::Vec2 to, std::function<void()> onDone) {
    const Platform::Vec2 from = GetTransform().Position().XY();
    _moveDone = false;
    _onMoved = std::move(onDone);
    // The control point for a flight from (0, 0) to (10, 0) is (1, 0) + (1, 2) = (2, 2).
    _bezier.emplace(from, to, from + (to - from) * ControlT + ControlOffset, MoveDuration);
    _bezier->Cur += [this](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(GetTransform(), p); };
    _bezier->OnDone += [this] { _moveDone = true; };
}

void KivFoodGameScrollTopping::Show(Platform::Vec2 to, std::function<void()> onDone) {
    Disabled = _items.empty();
    Object().SetActive(true);
    if (parentItem) Zorvel::TransformExt::SetX(*parentItem, ShowContentX);
    // The content waits at its shifted start during the flight and slides to 0 on arrival, just
    // before the caller's onDone.
    Move(to, [this, onDone] {
        SnapContentTo(0);
        if (onDone) onDone();
    });
}

void KivFoodGameScrollTopping::Hide(std::function<void()> onDone) {
    Disabled = true;
    Move(_initPos, [this, onDone] {
        Object().SetActive(false);
        if (onDone) onDone();
    });
}

void KivFoodGameScrollTopping::SnapContentTo(float x) {
    if (!parentItem) return;
    _snapDone = false;
    _twSnap.emplace(parentItem->Position().x, x, SnapDuration);
    _twSnap->OnLerp += [this](float v) { Zorvel::TransformExt::SetX(*parentItem, v); };
    _twSnap->OnDone += [this] { _snapDone = true; };
}

// With 9 items, 6 visible and a spacing of 2 the content may go down to -6, which brings the last
// three into view. When all items fit, the limit is 0 and the strip always returns there.
float KivFoodGameScrollTopping::LowestX() const {
    const int n = static_cast<int>(_items.size());
    return n > visibleItemCount ? -spacing * static_cast<float>(n - visibleItemCount) : 0.f;
}

// Corrects only content beyond an end: with a lowest x of -6, an x of 1 slides to 0, -7 slides to
// -6, and -3 stays.
void KivFoodGameScrollTopping::Clamp() {
    if (!parentItem) return;
    const float x = parentItem->Position().x;
    if (x > 0)
        SnapContentTo(0);
    else if (x < LowestX())
        SnapContentTo(LowestX());
}

void KivFoodGameScrollTopping::PressStarted(Platform::Vec2 p) {
    // The finger catches content that is still sliding; otherwise the tween would overwrite the x
    // set by the drag.
    _twSnap.reset();
    _initDragPos = _prevDragPos = p;
    _focusedItem = nullptr;
    for (auto* item : _items) {
        Platform::SpriteRenderer* r = item->Renderer();
        if (!r || !item->Object().IsActiveSelf()) continue;
        const Platform::Bounds b = r->Bounds();
        // The press has no depth, so the sprite's own centre z is used and only x and y decide.
        // Where sprites overlap, the earlier item in the list wins.
        if (b.Contains({p, b.center.z})) {
            _focusedItem = item;
            break;
        }
    }
}

void KivFoodGameScrollTopping::Dragged(Platform::Vec2 p) {
    _hasDragged = true;
    // Height is measured from where the press began, not from the last step: with an offset of
    // 1.5, a press at y = 2 pulls once the finger is above 3.5. Scrolling sideways beforehand does
    // not change which topping is pulled.
    if (!_draggingItem && _focusedItem && p.y - _initDragPos.y > yOffsetToRelease) {
        {
            _draggingItem = _focusedItem;
            _draggingItem->Object().SetActive(false);
            if (draggedItem) {
                draggedItem->sprite = _draggingItem->SpriteImg();
                draggedItem->Object().SetActive(true);
            }
            if (_sfx && !sfxItemStartDrag.empty()) _sfx->PlaySound(sfxItemStartDrag);
        }
    }
    // Also runs in the call that started the pull, so the picture appears at the finger at once.
    // From then on the strip no longer scrolls during this press.
    if (_draggingItem) {
        if (draggedItem) Zorvel::TransformExt::SetPos(draggedItem->GetTransform(), p);
        return;
    }
    if (!parentItem) return;
    Zorvel::TransformExt::AddX(*parentItem, p.x - _prevDragPos.x);
    _prevDragPos = p;
}

void KivFoodGameScrollTopping::PressEnded() {
    // Raised before the picture is hidden, so listeners still find it active, with its sprite and
    // last position. Respawn must come after, as it moves the topping on to its next variant.
    if (_draggingItem && draggedItem) OnReleasedDraggedItem.Raise(draggedItem);
    if (draggedItem) draggedItem->Object().SetActive(false);
    if (_draggingItem) _draggingItem->Respawn();
    _focusedItem = _draggingItem = nullptr;
    Clamp();
    _hasDragged = false;
}

}  // namespace Kiv::Food
