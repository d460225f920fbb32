#include "food/kitchen/KivKitchenButtonsPage.h"

#include "food/KivFoodGameController.h"
#include "food/kitchen/KivKitchenShowroom.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The first button comes after 0.6 s and rocks 8 degrees each way for 0.25 s, once a second; the second
// greets with three quick shakes of 12 degrees.
constexpr float FirstDelay = 0.6f;
constexpr float FirstShake = 0.25f;
constexpr float FirstRotation = 8;
constexpr float FirstShakeDelay = 1;
constexpr int SecondShakes = 3;
constexpr float SecondShake = 0.12f;
constexpr float SecondRotation = 12;
constexpr Platform::Vec2 FingerComesFrom{3, -3};

}  // namespace

void KivKitchenButtonsPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!btnFirst || !btnSecond)
        Platform::Log::ErrorOnce("buttons page " + Object().Path() +
                                 " needs its two buttons (btnFirst, btnSecond)");
}

void KivKitchenButtonsPage::OnShow() {
    KivKitchenPage::OnShow();
    if (btnRateUs) btnRateUs->Show(true);
    if (!btnFirst) return;
    btnFirst->Show(
        true,
        [this] {
            btnFirst->OnTap([this] { TapFirst(); });
            // Only now: the endless shake waits in the same slot as the delayed show.
            btnFirst->ShakeInfinitely(FirstShake, FirstRotation, FirstShakeDelay);
            PointAt(*btnFirst);
        },
        FirstDelay);
}

void KivKitchenButtonsPage::TapFirst() {
    ++_taps;
    btnFirst->RemoveTapListenersAndHide();
    if (!btnSecond) return;
    btnSecond->ShowThenOnTap([this] { TapSecond(); });
    btnSecond->Shake(SecondShakes, SecondShake, SecondRotation);
    PointAt(*btnSecond);
}

void KivKitchenButtonsPage::TapSecond() {
    ++_taps;
    btnSecond->RemoveTapListeners();
    HideFinger();
    // The celebration goes off over the page's middle, where the buttons do not hide it.
    Finish(GetTransform().Position().XY());
}

// The finger comes in from below right of the button.
void KivKitchenButtonsPage::PointAt(const KivFoodGameButton& button) {
    KivKitchenShowroom* showroom = Showroom();
    if (showroom) showroom->PointAt(showroom->RestingPointOf(button) + FingerComesFrom, button);
}

}  // namespace Kiv::Food::Kitchen
