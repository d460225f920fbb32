/*
 * Handles one piece from placing to throwing away. InitItem runs once and hooks up the drag
 * callbacks; Spawn can then run many times, as it resets whatever an earlier use left behind. A
 * release outside the outline leads to Trash, which sets up a curved flight, and UpdateFlight
 * moves the piece along it until it can go back to the target.
 */
#include "food/KivFoodGameToppingTargetItem.h"

#include "engine/TransformExt.h"
#include "food/KivFoodGameToppingTarget.h"
#include "platform/events/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

namespace {

// The throw-away flight bends like every kitchen move: a tenth along the line, then (1, 2) aside.
constexpr float ControlT = 0.1f;
const Platform::Vec2 ControlOffset{1, 2};

}  // namespace

void KivFoodGameToppingTargetItem::InitItem(KivFoodGameToppingTarget& controller, Platform::Camera* camera) {
    _controller = &controller;
    InitDraggable(camera);
    _renderer = GetComponent<Platform::SpriteRenderer>();
    _collider = GetComponent<Platform::Collider2D>();
    OnDragStart += [this](const Platform::PointerEventData&) {
        // With four pieces listed, the held one gets order 5 and goes back to 4 on release.
        if (_renderer) _renderer->sortingOrder = _controller->ItemCount() + 1;
        _controller->PlaySound(_controller->sfxDragStart);
    };
    OnDragging += [this](Platform::Vec2 p) {
        if (IsFocus()) Zorvel::TransformExt::SetPos(GetTransform(), p);
    };
    OnDragEnd += [this](const Platform::PointerEventData&) { DragEnded(); };
}

void KivFoodGameToppingTargetItem::DragEnded() {
    _controller->PlaySound(_controller->sfxDragEnd);
    if (_renderer) _renderer->sortingOrder = _controller->ItemCount();
    if (!_controller->IsInside(GetTransform().Position().XY())) Trash();
}

void KivFoodGameToppingTargetItem::SetDraggable(bool flag) {
    Disabled = !flag;
    if (_collider) _collider->enabled = flag;
}

void KivFoodGameToppingTargetItem::Spawn(const std::shared_ptr<Platform::Sprite>& s, Platform::Vec2 pos,
                                         float rotation, int order) {
    // A pooled piece comes back inactive and with dragging off, so both are undone here.
    Object().SetActive(true);
    SetDraggable(true);
    if (_renderer) {
        _renderer->sprite = s;
        _renderer->sortingOrder = order;
    }
    Zorvel::TransformExt::SetPos(GetTransform(), pos);
    Zorvel::TransformExt::SetRotation(GetTransform(), rotation);
}

void KivFoodGameToppingTargetItem::Trash() {
    // Dragging goes off first, so the finger and the flight do not both move the piece.
    SetDraggable(false);
    _controller->OnStartTrash.Raise(this);
    const Platform::Vec2 from = GetTransform().Position().XY();
    const Platform::Vec2 to{from.x, _controller->TrashY()};
    _flightDone = false;
    // From (2, 1) with a trash height of 11, the flight ends at (2, 11) and its control point is
    // (2, 1) + (0, 1) + (1, 2) = (3, 4).
    _bezier.emplace(from, to, from + (to - from) * ControlT + ControlOffset, _controller->durationTrash);
    _bezier->Cur += [this](Platform::Vec2 p) {
        Zorvel::TransformExt::SetPos(GetTransform(), p);
        // The curve passes on only a position, so UpdateFlight leaves the frame time in _dt; the
        // turn thus grows with time, not with the number of frames.
        Zorvel::TransformExt::AddRotation(GetTransform(), _dt);
    };
    _bezier->OnDone += [this] { _flightDone = true; };
}

void KivFoodGameToppingTargetItem::UpdateFlight(float dt) {
    if (!_bezier) return;
    _dt = dt;
    _bezier->Update(dt);
    if (!_flightDone) return;
    // The curve is destroyed here and not in OnDone, which would delete it during its own
    // callback. Handing the piece back comes last, once it is ready for reuse.
    _bezier.reset();
    Object().SetActive(false);
    _controller->OnTrashed(this);
}

}  // namespace Kiv::Food
