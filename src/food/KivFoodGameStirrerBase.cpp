/*
 * Turns a drag on the stirrer into stirring of its target and movement of its tool. InitGameObject
 * must run first: it finds the drag handler and hooks press, move and release to it. Press and
 * release go on to the target, while moves go to SetDragPos, where the circular and the horizontal
 * stirrer each place the tool in their own way.
 */
#include "food/KivFoodGameStirrerBase.h"

#include <algorithm>
#include <cmath>

#include "food/KivFoodGameController.h"
#include "input/ZDraggable.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

namespace {

constexpr float DegreesPerRadian = 57.29578f;

}  // namespace

bool KivFoodGameStirrerBase::IsDisabled() const {
    return _dragHandler && _dragHandler->Disabled;
}

void KivFoodGameStirrerBase::SetIsDisabled(bool disabled) {
    if (_dragHandler) _dragHandler->Disabled = disabled;
}

void KivFoodGameStirrerBase::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    std::string path = Object().Path();
    if (!stirTarget) Platform::Log::ErrorOnce("stirrer " + path + ": no stirTarget to stir");
    if (!tool) Platform::Log::ErrorOnce("stirrer " + path + ": no tool to show in the finger's hand");
    _dragHandler = GetComponent<Zorvel::TwoDee::ZDraggable>();
    if (!_dragHandler) {
        Platform::Log::ErrorOnce("stirrer " + path + ": no ZDraggable, so it cannot be held");
        return;
    }
    _dragHandler->InitDraggable(gc.renderCamera);
    _dragHandler->OnDragStart += [this](const Platform::PointerEventData&) { OnPress(); };
    _dragHandler->OnDragging += [this](Platform::Vec2 p) {
        if (!IsDone.Value()) SetDragPos(p);
    };
    _dragHandler->OnDragEnd += [this](const Platform::PointerEventData&) { OnRelease(); };
}

void KivFoodGameStirrerBase::OnPress() {
    if (stirTarget) stirTarget->StirStart();
    OnStartStir.Raise();
}

void KivFoodGameStirrerBase::OnRelease() {
    if (!stirTarget) return;
    // Stopping comes before the check, so a target that turns done while stopping still counts in
    // this release.
    stirTarget->StirStop();
    if (stirTarget->IsDone.Value() && !IsDone.Value()) IsDone.Next(true);
}

void KivFoodGameStirrerBase::ForceDone() {
    if (stirTarget) stirTarget->ForceDone();
    IsDone.Next(true);
}

void KivFoodGameCircularStirrer::SetDragPos(Platform::Vec2 pos) {
    if (!tool) return;
    Platform::Vec2 v = pos - GetTransform().Position().XY();
    // Angles count from straight up: a finger above gives 90 - 90 = 0, one to the left 180 - 90 =
    // 90, and one to the right 0 - 90 = -90, which becomes 270.
    float angle = std::atan2(v.y, v.x) * DegreesPerRadian - 90;
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to 360 itself; fmod turns that into 0.
    tool->GetTransform().SetLocalRotation(std::fmod(angle, 360.f));
}

void KivFoodGameHorizontalStirrer::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameStirrerBase::InitGameObject(gc);
    if (!stirLeftLimit || !stirRightLimit)
        Platform::Log::ErrorOnce("stirrer " + Object().Path() + ": no " +
                                 (stirLeftLimit ? "stirRightLimit" : "stirLeftLimit") +
                                 " to slide the tool to");
}

void KivFoodGameHorizontalStirrer::SetDragPos(Platform::Vec2 pos) {
    if (!tool || !stirLeftLimit || !stirRightLimit) return;
    float left = stirLeftLimit->Position().x, right = stirRightLimit->Position().x;
    // std::clamp needs its bounds in order, hence min and max: the left limit may have the larger
    // x.
    float x = std::clamp(pos.x, std::min(left, right), std::max(left, right));
    Platform::Transform& t = tool->GetTransform();
    Platform::Vec3 at = t.Position();
    t.SetPosition({x, at.y, at.z});
    // With limits at -2 and 2, x = 1 gives 0.75, and a stirRotation of 5 then gives 5 - 10 * 0.75
    // = -2.5. Limits at the same x count as the left end, which avoids dividing by zero.
    float t01 = right == left ? 0.f : (x - left) / (right - left);
    t.SetLocalRotation(stirRotation + (-stirRotation - stirRotation) * t01);
}

}  // namespace Kiv::Food
