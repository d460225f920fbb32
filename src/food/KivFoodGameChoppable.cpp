#include "food/KivFoodGameChoppable.h"

#include "engine/TransformExt.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tween/ZBezierCurve.h"

namespace Kiv::Food {

namespace {

// Earlier slices fly further: a tenth of a unit to the right for every slice still to come.
constexpr float SpreadPerPart = 0.1f;
// The slice's curve bends from a tenth of the way along.
constexpr float ControlT = 0.1f;

}  // namespace

void KivFoodGameChoppable::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!wholeRenderer) Platform::Log::ErrorOnce("choppable " + Object().Path() + ": no wholeRenderer");
    if (parts.empty()) Platform::Log::ErrorOnce("choppable " + Object().Path() + ": no parts to cut");
    if (matChopping) _matChopping = std::make_shared<Platform::Material>(*matChopping);
}

void KivFoodGameChoppable::Ready(Platform::Vec2 toPos, float duration, std::function<void()> onDone) {
    Move(toPos, MoveData(duration, [this, onDone] {
             OnArrived();
             if (onDone) onDone();
         }));
}

void KivFoodGameChoppable::OnArrived() {
    if (readyRenderer) {
        if (wholeRenderer) wholeRenderer->Object().SetActive(false);
        readyRenderer->Object().SetActive(true);
    }
    if (ChoppingRenderer() && _matChopping) ChoppingRenderer()->SetMaterial(_matChopping);
    IsReady.Next(true);
}

Platform::SpriteRenderer* KivFoodGameChoppable::Chop(std::function<void()> onDone) {
    if (!CanChop() || _curPart + 1 >= static_cast<int>(parts.size())) return nullptr;
    Platform::SpriteRenderer* slice = parts[static_cast<std::size_t>(++_curPart)];
    if (!slice) return nullptr;
    const Platform::Vec2 from = slice->GetTransform().Position().XY();
    const float spread = static_cast<float>(static_cast<int>(parts.size()) - _curPart) * SpreadPerPart;
    const Platform::Vec2 to = from + chopOffset + Platform::Vec2(spread, 0);
    const Platform::Vec2 control = from + (to - from) * ControlT + moveControlPoint;
    const bool last = _curPart == static_cast<int>(parts.size()) - 1;
    Lerp(
        0, 1, Zorvel::Tween::Timing(durationChop, delayChop),
        [slice, from, to, control](float t) {
            Zorvel::TransformExt::SetPos(slice->GetTransform(),
                                         Zorvel::Tween::ZBezierCurve::Quadratic(from, control, to, t));
        },
        [this, last, onDone] {
            OnChopped.Raise();
            if (last) IsDone.Next(true);
            if (onDone) onDone();
        },
        [this, slice] { StartSlice(*slice); });
    // A tween reports the end of a wait only when it had one.
    if (delayChop <= 0) StartSlice(*slice);
    return slice;
}

// The slice comes away from the rest of the food: the rest shrinks and empties by one slice.
void KivFoodGameChoppable::StartSlice(Platform::SpriteRenderer& slice) {
    if (Platform::SpriteRenderer* rest = ChoppingRenderer()) {
        Zorvel::TransformExt::AddScale(rest->GetTransform(), -deltaChoppedScale);
    }
    _curFill -= chopUnfillAmount;
    if (_matChopping) _matChopping->SetFloat("_Fill", _curFill);
    slice.Object().SetActive(true);
}

KivFoodGameChoppable& KivFoodGameChoppable::ForceDone() {
    _twFloat.reset();
    return *this;
}

}  // namespace Kiv::Food
