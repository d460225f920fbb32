/*
 * Pages through groups of items with one finger. Init collects the groups and Refresh works out
 * where each rests while group 0 is in view; later targets are those places shifted by the shown
 * group's. Pointer events are turned into world points, offered to the groups first, and otherwise
 * move all groups along the axis. The end of a drag picks the index and starts the glides, which
 * UpdateScrollSnap then advances.
 */
#include "ui/KivHudScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "ui/ActiveBelow.h"
#include "ui/KivHudScrollGroup.h"

namespace Kiv {

namespace {

// Every snap takes this long, however far the groups have to go.
constexpr float SnapDuration = 0.3f;

}  // namespace

void KivHudScrollSnap::InitScrollSnap(Zorvel::Core::ZEngine*, Platform::Camera* renderCamera) {
    _camera = renderCamera;
    Init(true);
}

void KivHudScrollSnap::UpdateScrollSnap(float dt) {
    for (KivHudScrollGroup* group : _groups) group->UpdateGroup(dt);
}

void KivHudScrollSnap::Init(bool initGroup) {
    _groups.clear();
    // A group on the strip's own object is left out, or moving the groups would move the strip
    // itself and the others with it.
    for (KivHudScrollGroup* group : ActiveBelow<KivHudScrollGroup>(Object()))
        if (group->GetComponent<KivHudScrollSnap>() != this) _groups.push_back(group);
    if (initGroup) {
        for (std::size_t i = 0; i < _groups.size(); ++i) _groups[i]->InitGroup(this, static_cast<int>(i));
    }
    // Has to follow InitGroup, which is what fills the lists of items.
    bool anyItem = std::any_of(_groups.begin(), _groups.end(),
                               [](const KivHudScrollGroup* g) { return !g->Items().empty(); });
    if (!anyItem) Platform::Log::ErrorOnce("strip " + Object().Path() + ": no items to choose from");
    Refresh();
}

void KivHudScrollSnap::Refresh() {
    _restPositions.clear();
    if (!boundRenderer) {
        // Without a measure the groups keep the places the scene gave them, and the snaps keep their
        // spacing: each group glides by the distance between the groups along the axis.
        Platform::Log::ErrorOnce(
            "strip " + Object().Path() +
            ": no boundRenderer to measure the groups by; they keep the scene's spacing");
        _size = 0;
        for (KivHudScrollGroup* group : _groups)
            _restPositions.push_back(group->GetTransform().LocalPosition());
        // The first two groups set the distance for all. The absolute value is needed because a
        // vertical strip may run towards negative y; with fewer than two groups it stays 0.
        if (_groups.size() > 1) _size = std::abs(Along(_restPositions[1]) - Along(_restPositions[0]));
        return;
    }
    _size = Along(boundRenderer->Bounds().Size());
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        // With a size of 5, horizontal groups rest at x = 0, 5, 10 and vertical ones at y = 0, -5,
        // -10.
        Platform::Vec2 rest = OnAxis(_size * static_cast<float>(i) * DirectionMultiplier());
        _restPositions.push_back(rest);
        Platform::Transform& t = _groups[i]->GetTransform();
        t.SetLocalPosition({rest, t.LocalPosition().z});
    }
}

// With groups resting at 0, 5 and 10 and group 1 shown, group 2 goes to 10 - 5 = 5 and group 0 to
// -5. Only the part along the axis is shifted, so an offset across it, kept from the scene,
// survives. An idx out of range gives the origin, while `shown` is clamped.
Platform::Vec2 KivHudScrollSnap::RestPosition(int idx, int shown) const {
    if (idx < 0 || idx >= static_cast<int>(_restPositions.size())) return {};
    Platform::Vec2 rest = _restPositions[static_cast<std::size_t>(idx)];
    int last = static_cast<int>(_restPositions.size()) - 1;
    Platform::Vec2 inView = _restPositions[static_cast<std::size_t>(std::clamp(shown, 0, last))];
    return rest - OnAxis(Along(inView));
}

void KivHudScrollSnap::SetScrollIdx(int idx) {
    // This check also makes SetPrev on the first group and SetNext on the last do nothing.
    if (idx < 0 || idx >= static_cast<int>(_groups.size())) return;
    // Stored before the callbacks, so listeners that read CurScrollIdx() get the new index.
    _curScrollIdx = idx;
    OnChangeScrollIdx.Raise(idx);
    Snap();
}

// Raises OnSnap even when the index is unchanged, as after a short drag.
void KivHudScrollSnap::Snap() {
    OnSnap.Raise(_curScrollIdx);
    for (std::size_t i = 0; i < _groups.size(); ++i)
        _groups[i]->SnapTo(RestPosition(static_cast<int>(i), _curScrollIdx), SnapDuration);
}

// --- pointer events

std::optional<Platform::Vec2> KivHudScrollSnap::ToWorld(const Platform::PointerEventData& ed) const {
    // The main camera stands in when none was given; with neither there is no world point and the
    // handlers skip the work that needs one.
    const Platform::Camera* camera = _camera ? _camera : Platform::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint({ed.position, 0}).XY();
}

void KivHudScrollSnap::OnPointerDown(const Platform::PointerEventData& ed) {
    if (!_finger.Take(ed, *this)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    // Groups are asked in order and the first to accept ends the search, so a press goes to one
    // group at most.
    for (KivHudScrollGroup* group : _groups)
        if (group->OnPointerDown(*at)) break;
}

void KivHudScrollSnap::OnPointerUp(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed)) return;
    // The input layer delivers the release before the end of a drag, so a press that became a drag
    // never taps.
    for (KivHudScrollGroup* group : _groups) group->OnUnfocus(_finger.IsDragging());
    // During a drag the finger is kept, because OnEndDrag must still own it to snap the strip.
    if (!_finger.IsDragging()) _finger.Let();
}

void KivHudScrollSnap::OnBeginDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Take(ed, *this)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    // Each drag starts with the strip free to move, whatever a group did in the last one.
    _isGroupOverrideDrag = false;
    for (KivHudScrollGroup* group : _groups) group->OnBeginDrag(*at);
    // Where the drag was recognised, not where the press began.
    _finger.BeginDrag(*at);
}

void KivHudScrollSnap::OnDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed) || !_finger.IsDragging()) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (!at) return;
    const Platform::Vec2 delta = _finger.Step(*at);
    for (KivHudScrollGroup* group : _groups) {
        // One refusal holds the strip still for the rest of the drag, since the flag is not
        // cleared between steps. The groups are still asked on later steps.
        if (!group->OnDragging(*at)) {
            _isGroupOverrideDrag = true;
            break;
        }
    }
    if (!_isGroupOverrideDrag) {
        Platform::Vec2 step = OnAxis(Along(delta));
        for (KivHudScrollGroup* group : _groups) {
            // The step is in world units, so it is added to the world position, whereas the snaps
            // set local ones.
            Platform::Transform& t = group->GetTransform();
            t.SetPosition(t.Position() + Platform::Vec3(step, 0));
        }
    }
}

void KivHudScrollSnap::OnEndDrag(const Platform::PointerEventData& ed) {
    if (!_finger.Owns(ed)) return;
    std::optional<Platform::Vec2> at = ToWorld(ed);
    if (_finger.IsDragging() && at) {
        // After a group has taken the drag over, the index stays and the snap returns to the same
        // page.
        if (!_isGroupOverrideDrag)
            _curScrollIdx = KivScrollFinger::PageAfterSwipe(_curScrollIdx, static_cast<int>(_groups.size()),
                                                            Along(_finger.Travel(*at)), minDeltaToSnap,
                                                            DirectionMultiplier());
        // A swipe reports its page through OnSnap alone; OnChangeScrollIdx is raised only by
        // SetScrollIdx.
        Snap();
    }
    _finger.EndDrag();
    _isGroupOverrideDrag = false;
}

}  // namespace Kiv
