/*
 * Pages a panel by finger or by index. InitGameObject gathers the pages and LayOut records one
 * rest position for each, so `_groups` and `_restPositions` run in parallel. `_curScrollIdx` names
 * the page in view, and Snap sends every page to its rest position shifted so that this one lands
 * on the panel's origin. Pointer handlers first ask `_finger` whether the event belongs to the
 * finger in charge, then work in world coordinates. A drag moves the pages directly, and its end
 * picks a page and snaps.
 */
#include "food/KivFoodGameScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "audio/ZSfxManager.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameScrollItemGroup.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/ActiveBelow.h"

namespace Kiv::Food {

namespace {

// Every snap takes this long, however far the pages have to go.
constexpr float SnapDuration = 0.3f;

}  // namespace

void KivFoodGameScrollSnap::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _groups = ActiveBelow<KivFoodGameScrollItemGroup>(Object());
    for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i]->InitGroup(gc, static_cast<int>(i));
    if (_groups.empty()) Platform::Log::ErrorOnce("panel " + Object().Path() + ": no pages to show");
    LayOut();
}

void KivFoodGameScrollSnap::LayOut() {
    _restPositions.clear();
    if (!boundRenderer) {
        // Placed one on top of the other the pages would hide each other: they keep the scene's places,
        // and a snap moves them by the distance between the first two.
        Platform::Log::ErrorOnce("panel " + Object().Path() +
                                 ": no boundRenderer to measure the pages by; they keep the scene's spacing");
        // The index must match `_groups` here too, because Snap looks rest positions up by page
        // number.
        for (KivFoodGameScrollItemGroup* group : _groups)
            _restPositions.push_back(group->GetTransform().LocalPosition().XY());
        // Two pages are needed to measure a distance; with one page or none the size is 0.
        _size = _groups.size() > 1 ? std::abs(Along(_restPositions[1] - _restPositions[0])) : 0.f;
        return;
    }
    _size = Along(boundRenderer->Bounds().Size().XY());
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        // With a size of 10, horizontal pages rest at x = 0, 10, 20 and vertical ones at y = 0,
        // -10, -20. The page's own z is kept below, so the drawing depth set in the scene
        // survives.
        Platform::Vec2 rest = OnAxis(_size * static_cast<float>(i) * DirectionMultiplier());
        _restPositions.push_back(rest);
        Platform::Transform& t = _groups[i]->GetTransform();
        t.SetLocalPosition({rest, t.LocalPosition().z});
    }
}

void KivFoodGameScrollSnap::UpdateGameObject(float dt) {
    KivFoodGameObjectBase::UpdateGameObject(dt);
    for (KivFoodGameScrollItemGroup* group : _groups) group->UpdateGroup(dt);
}

void KivFoodGameScrollSnap::Show(bool flag, float duration, Action onDone) {
    if (Object().IsActiveSelf() == flag) return;
    // Switched on before the move so that the flight in is seen; when hiding, the callback
    // switches the panel off only after it has arrived.
    if (flag) Object().SetActive(true);
    MoveData data(duration, [this, flag, onDone = std::move(onDone)] {
        Object().SetActive(flag);
        if (onDone) onDone();
    });
    Move(flag ? showPos : InitPos(), std::move(data));
}

KivFoodGameScrollSnap& KivFoodGameScrollSnap::SetScrollIdx(int idx) {
    if (idx >= 0 && idx < static_cast<int>(_groups.size())) {
        _curScrollIdx = idx;
        Snap();
    }
    return *this;
}

// Subtracts the shown page's offset along the axis from page idx's own. With rests 0, 10, 20 and
// page 1 shown, the pages go to -10, 0, 10. An idx out of range gives the zero vector, while
// `shown` is clamped to the nearest page.
Platform::Vec2 KivFoodGameScrollSnap::RestPosition(int idx, int shown) const {
    if (idx < 0 || idx >= static_cast<int>(_restPositions.size())) return {};
    const int last = static_cast<int>(_restPositions.size()) - 1;
    const Platform::Vec2 inView = _restPositions[static_cast<std::size_t>(std::clamp(shown, 0, last))];
    return _restPositions[static_cast<std::size_t>(idx)] - OnAxis(Along(inView));
}

void KivFoodGameScrollSnap::Snap() {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        _groups[i]->SnapTo(RestPosition(static_cast<int>(i), _curScrollIdx), SnapDuration);
    if (_sfx && !sfxChangeGroup.empty()) _sfx->PlaySound(sfxChangeGroup);
}

// --- pointer events

std::optional<Platform::Vec2> KivFoodGameScrollSnap::ToWorld(const Platform::PointerEventData& ed) const {
    // The game's render camera is preferred over the main one; with neither there is no world
    // point, and the callers skip their position work.
    const Platform::Camera* camera = _gc && _gc->renderCamera ? _gc->renderCamera : Platform::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint({ed.position, 0}).XY();
}

void KivFoodGameScrollSnap::OnPointerDown(const Platform::PointerEventData& ed) {
    if (!_finger.Take(ed, *this)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    // The first page that accepts the press ends the search, so one press reaches one page at
    // most.
    for (KivFoodGameScrollItemGroup* group : _groups)
        if (group->OnPointerDown(*at)) break;
}

void KivFoodGameScrollSnap::OnPointerUp(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed)) return;
    // The release comes before the end of a drag, so a press that became a drag never taps.
    for (KivFoodGameScrollItemGroup* group : _groups) group->OnUnfocus(_finger.IsDragging());
    // During a drag the finger is kept, since OnEndDrag still has to recognise it and releases it
    // there.
    if (!_finger.IsDragging()) _finger.Let();
}

void KivFoodGameScrollSnap::OnBeginDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Take(ed, *this)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    _finger.BeginDrag(*at);
}

void KivFoodGameScrollSnap::OnDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed) || !_finger.IsDragging()) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    // Movement across the axis is dropped, so a slanted swipe keeps the pages in line.
    const Platform::Vec3 step(OnAxis(Along(_finger.Step(*at))), 0);
    for (KivFoodGameScrollItemGroup* group : _groups) {
        Platform::Transform& t = group->GetTransform();
        t.SetPosition(t.Position() + step);
    }
}

void KivFoodGameScrollSnap::OnEndDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (_finger.IsDragging() && at) {
        // The swipe is judged by its travel along the axis, with the direction sign passed on
        // because vertical pages run towards negative y.
        _curScrollIdx = KivScrollFinger::PageAfterSwipe(_curScrollIdx, static_cast<int>(_groups.size()),
                                                        Along(_finger.Travel(*at)), minDeltaToSnap,
                                                        DirectionMultiplier());
        Snap();
    }
    // Reached even when no camera gave a position, so the panel does not stay bound to a lifted
    // finger.
    _finger.EndDrag();
}

}  // namespace Kiv::Food
