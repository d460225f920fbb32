#include "food/kitchen/KivKitchenPeelPage.h"

#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// Home with the dough takes 0.8 s on a curve bent 2 units down.
constexpr float CarryDuration = 0.8f;
constexpr Platform::Vec2 CarryBend{0, -2};

}  // namespace

void KivKitchenPeelPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!dough || !peel) {
        Platform::Log::ErrorOnce("peel page " + Object().Path() + " needs its dough and peel");
        return;
    }
    dough->OnStartDrag += [this] { HideFinger(); };
    dough->OnEndDrag += [this] { Fetch(); };
}

void KivKitchenPeelPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!dough) return;
    Platform::Vec2 at = dough->GetTransform().Position().XY();
    MoveFinger(at, at + hintOffset, {0, 2});
}

// The peel sets off at the first release; a later drag moves the dough, and the peel follows it.
void KivKitchenPeelPage::Fetch() {
    if (_isCarried || peel->IsPaddling()) return;
    peel->Paddle([this] { CarryHome(); });
}

void KivKitchenPeelPage::CarryHome() {
    _isCarried = true;
    dough->SetDisabled(true);
    KivFoodGameObjectBase::MoveData home(CarryDuration, [this] { Finish(peel->InitPos()); });
    home.ControlPoint = CarryBend;
    home.ShouldPulseOnEnd = true;
    peel->Move(peel->InitPos(), home);
}

}  // namespace Kiv::Food::Kitchen
