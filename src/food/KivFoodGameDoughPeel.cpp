#include "food/KivFoodGameDoughPeel.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameDoughPeel::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!dough) Platform::Log::ErrorOnce("dough peel " + Object().Path() + ": no dough to fetch");
}

void KivFoodGameDoughPeel::Paddle(std::function<void()> onDone) {
    if (_isPaddling || !dough) return;
    _isPaddling = true;
    Platform::Vec2 from = GetTransform().Position().XY();
    Lerp(
        0, 1, Zorvel::Tween::Timing(durationMove), [this, from](float t) { PlaceAlong(from, t); },
        [this, onDone] { Arrive(onDone); });
}

// Re-reads the dough every step, so a dough that moves is followed.
void KivFoodGameDoughPeel::PlaceAlong(Platform::Vec2 from, float t) {
    Platform::Vec2 d = dough->Position().XY();
    Zorvel::TransformExt::SetPos(GetTransform(), from + (d - from) * t);
}

void KivFoodGameDoughPeel::Arrive(const std::function<void()>& onDone) {
    if (_sfx) _sfx->PlaySound(sfxPaddleDone);
    // The tween's exact end value can come after this, a frame's way further; the peel is put there
    // first, so that last step cannot shift the dough it now carries.
    Zorvel::TransformExt::SetPos(GetTransform(), dough->Position().XY());
    dough->SetParent(&GetTransform(), true);
    _isPaddling = false;
    if (onDone) onDone();
    Pulse(1);
}

}  // namespace Kiv::Food
