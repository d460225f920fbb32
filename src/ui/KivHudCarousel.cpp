/*
 * Lays out up to three items around the object's x and turns pointer events into moves between
 * them. A drag shifts the shown items with the pointer; its end may change _firstIndex, and
 * Refresh then takes the new slots from SlotsFor and snaps the items into them. Presses, drags and
 * taps are refused while an item snaps, so UpdateCarousel must keep running for the snaps to
 * finish and input to return.
 */
#include "ui/KivHudCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/ISceneStarter.h"
#include "engine/TransformExt.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

Zorvel::Core::ZEngine* KivHudCarousel::Engine() const {
    return _sceneStarter ? _sceneStarter->Engine() : nullptr;
}

bool KivHudCarousel::IsSnapping() const {
    return std::any_of(_curActiveIdxs.begin(), _curActiveIdxs.end(), [this](const Slot& s) {
        return _items[static_cast<std::size_t>(s.index)]->IsSnapping();
    });
}

KivHudCarouselItemBase* KivHudCarousel::MiddleItem() const {
    if (_items.empty()) return nullptr;
    return _items[static_cast<std::size_t>(_firstIndex)];
}

void KivHudCarousel::InitCarousel(Zorvel::Core::ISceneStarter& sceneStarter, Platform::Camera* renderCamera) {
    _sceneStarter = &sceneStarter;
    _camera = renderCamera;
    _items = Object().GetComponentsInChildren<KivHudCarouselItemBase>(true);
    for (KivHudCarouselItemBase* item : _items) {
        item->InitItem(*this);
        OnInitItem.Raise(*item);
    }
    const int n = static_cast<int>(_items.size());
    // An initIndex of 9 with 5 items gives 4. The empty case stands apart because std::clamp needs
    // its lower bound not to exceed its upper one.
    _firstIndex = n == 0 ? 0 : std::clamp(initIndex, 0, n - 1);
    // SlotsFor reads the previous slots when there are two items, so old ones must not be left for
    // it.
    _curActiveIdxs.clear();
    Refresh(0, 0);
}

void KivHudCarousel::UpdateCarousel(float dt) {
    for (KivHudCarouselItemBase* item : _items) item->UpdateItem(dt);
}

// With three items or more: the neighbours of the middle one, wrapping. With two: the other one on the
// side it is leaving to (or coming from), so it never stands in two slots. With one: the middle only.
std::vector<KivHudCarousel::Slot> KivHudCarousel::SlotsFor(int direction) const {
    const int n = static_cast<int>(_items.size());
    const int mid = _firstIndex;
    if (n == 0) return {};
    if (n == 1) return {{mid, 0}};
    if (n == 2) {
        int side = 1;
        // Without a change of direction the other item keeps the side it already has, or the right
        // if it has none yet.
        for (const Slot& s : _curActiveIdxs)
            if (s.index != mid) side = s.side;
        // The middle index has already moved by now: a swipe from item 0 to item 1 has mid = 1,
        // and item 0 leaves to the left.
        if (direction > 0) side = -1;
        if (direction < 0) side = 1;
        const int other = 1 - mid;
        if (side < 0) return {{other, -1}, {mid, 0}};
        return {{mid, 0}, {other, 1}};
    }
    // Adding n keeps the remainder from going negative: with 5 items and mid = 0 the slots are 4,
    // 0 and 1.
    return {{(mid - 1 + n) % n, -1}, {mid, 0}, {(mid + 1) % n, 1}};
}

void KivHudCarousel::Refresh(float duration, int direction) {
    std::vector<Slot> slots = SlotsFor(direction);
    // All are hidden first and the slots shown again below, so an item that has lost its slot
    // stays hidden.
    for (KivHudCarouselItemBase* item : _items) item->Object().SetActive(false);
    const float centre = Zorvel::TransformExt::X(GetTransform());
    if (slots.size() == 3 && direction != 0) {
        // The item that comes into view starts just beyond the middle one, on the side it comes from.
        KivHudCarouselItemBase* mid = _items[static_cast<std::size_t>(slots[1].index)];
        const Slot& incoming = direction > 0 ? slots[2] : slots[0];
        // With spacing 8, centre 0 and a swipe of 2 to the left, the new middle item stands at 6
        // and the incoming one is put at 14. Both then slide 6, to 0 and 8.
        float x = mid->Position().x + (direction > 0 ? spacing : -spacing);
        Zorvel::TransformExt::SetX(_items[static_cast<std::size_t>(incoming.index)]->GetTransform(), x);
    }
    _curActiveIdxs = slots;
    for (const Slot& s : slots) {
        KivHudCarouselItemBase* item = _items[static_cast<std::size_t>(s.index)];
        item->Object().SetActive(true);
        item->SnapTo(centre + static_cast<float>(s.side) * spacing, duration);
    }
}

Platform::Vec2 KivHudCarousel::WorldPoint(const Platform::PointerEventData& ed) const {
    // The camera given at the start comes first, then the one of the press, then the main one.
    // With none, the screen position is used as it is, and drag distances are in its units.
    const Platform::Camera* camera = _camera ? _camera : ed.pressEventCamera;
    if (!camera) camera = Platform::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({ed.position, 0}).XY() : ed.position;
}

void KivHudCarousel::OnPointerDown(const Platform::PointerEventData& ed) {
    if (Ignores()) return;
    _initDragPos = WorldPoint(ed);
    for (const Slot& s : _curActiveIdxs) {
        KivHudCarouselItemBase* item = _items[static_cast<std::size_t>(s.index)];
        item->OnFocus(item->Contains(_initDragPos));
    }
}

void KivHudCarousel::OnBeginDrag(const Platform::PointerEventData& ed) {
    if (Ignores()) return;
    _hasFocus = true;
    // The start is taken again here, so movement between the press and the start of the drag does
    // not count.
    _prevDragPos = _initDragPos = WorldPoint(ed);
    OnDragStart.Raise();
}

void KivHudCarousel::OnDrag(const Platform::PointerEventData& ed) {
    if (Ignores() || !_hasFocus) return;
    Platform::Vec2 point = WorldPoint(ed);
    // Items move by the step since the last event, so _prevDragPos has to be renewed after each
    // one.
    for (const Slot& s : _curActiveIdxs)
        _items[static_cast<std::size_t>(s.index)]->OnDrag(point.x - _prevDragPos.x);
    _prevDragPos = point;
    OnDragging.Raise(point);
    _hasDragged = true;
}

void KivHudCarousel::OnEndDrag(const Platform::PointerEventData& ed) {
    // A drag whose start was refused (it began while the items were still snapping) moved nothing.
    if (!Ignores() && _hasFocus) {
        const int n = static_cast<int>(_items.size());
        float d = WorldPoint(ed).x - _initDragPos.x;
        int direction = 0;
        // With a minimum of 0.8, a drag of 1 to the right picks the previous item, so 0 wraps to 2
        // among three. A drag of 0.5 leaves direction at 0, and the items slide back to their
        // places.
        if (std::fabs(d) > minDeltaToSnap && n > 0) {
            direction = d > 0 ? -1 : 1;
            _firstIndex = (_firstIndex + direction + n) % n;
        }
        Refresh(durationSnap, direction);
        OnDragEnd.Raise();
    }
    // Cleared even when the drag was refused, or the next tap would be taken for the end of a
    // drag.
    _hasDragged = false;
    _hasFocus = false;
}

void KivHudCarousel::OnPointerUp(const Platform::PointerEventData& ed) {
    // _hasDragged stops the tap only if this comes before OnEndDrag, which clears it.
    if (Ignores() || _hasDragged) return;
    Platform::Vec2 point = WorldPoint(ed);
    for (const Slot& s : _curActiveIdxs) {
        KivHudCarouselItemBase* item = _items[static_cast<std::size_t>(s.index)];
        if (item->IsSnapping() || !item->Contains(point)) continue;
        item->OnTap();
        OnTapItem.Raise(*item);
        // The first item hit takes the tap, so overlapping items do not both answer.
        return;
    }
}

}  // namespace Kiv
