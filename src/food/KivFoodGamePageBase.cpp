/*
 * Gives a page its visibility, its services and its tutor hint. InitGameObject stores the
 * controller that Skip and MoveFinger go through, so before it both do nothing; showing and hiding
 * switch the whole scene object on and off.
 */
#include "food/KivFoodGamePageBase.h"

#include "engine/ZEngine.h"
#include "food/KivFoodGameController.h"
#include "platform/scene/SceneObject.h"
#include "services/KivAnalyticsSystem.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food {

namespace {

// A hint waits a second before the finger glides.
constexpr float HintDelay = 1;

}  // namespace

void KivFoodGamePageBase::Skip() {
    if (_gameController) _gameController->NextPage();
}

void KivFoodGamePageBase::OnShow() {
    Object().SetActive(true);
}

void KivFoodGamePageBase::OnHide() {
    Object().SetActive(false);
}

void KivFoodGamePageBase::PreInitGameObject(KivFoodGameController&) {}

void KivFoodGamePageBase::InitGameObject(KivFoodGameController& gc) {
    _gameController = &gc;
    _sfx = gc.Sfx();
    Zorvel::Core::ZEngine* engine = gc.Engine();
    // Analytics stays null when the controller has no engine, so users of Analytics() need a null
    // check.
    _analytics = engine ? engine->GetSystem<KivAnalyticsSystem>() : nullptr;
    Object().SetActive(false);
}

void KivFoodGamePageBase::UpdateGameObject(float) {}

void KivFoodGamePageBase::MoveFinger(Platform::Vec2 from, Platform::Vec2 to, Platform::Vec2 control,
                                     bool isRepeat) {
    KivHudTutorFinger* finger = _gameController ? _gameController->tutorFinger : nullptr;
    if (!finger) return;
    KivHudTutorFinger::MoveData data;
    data.Delay = HintDelay;
    data.ControlPoint = control;
    // Passing true again rearms the callback each time, and the one-second wait comes before every
    // glide.
    if (isRepeat) data.OnDone = [this, from, to, control] { MoveFinger(from, to, control, true); };
    finger->Move(from, to, std::move(data));
}

}  // namespace Kiv::Food
