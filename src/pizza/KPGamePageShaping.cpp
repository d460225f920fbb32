/*
 * Reacts to three signals of the shaper: becoming active starts the hint, the first tap locks the
 * choice of shape, and being done starts the exit. Two flags that are never cleared limit the hint
 * and the lock to one run each. The exit is a chain of callbacks, so each move starts only when
 * the one before it reports its end.
 */
#include "pizza/KPGamePageShaping.h"

#include "food/KivFoodGameController.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPGameShapingSelect.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Pizza {

namespace {

// The hint: the finger rises from 1 unit below the pizza onto it and stays, pulsing every 1.5 s.
constexpr float HintRise = 1;
constexpr float FingerPulseDuration = 0.5f;
constexpr float FingerPulseDelay = 1.5f;

}  // namespace

// Without all three parts nothing is subscribed, which is why the handlers below use them
// unchecked. OnShow does not depend on these subscriptions and so checks selectShape itself.
void KPGamePageShaping::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    if (!shaper || !pizza || !selectShape) {
        Platform::Log::ErrorOnce("shaping page " + Object().Path() +
                                 " needs its shaper, pizza and selectShape");
        return;
    }
    shaper->IsActive.Subscribe([this](bool active) {
        if (active) HintDough();
    });
    shaper->OnTap += [this](Platform::Vec2) {
        if (!_isFirstTap) OnFirstTap();
    };
    shaper->IsDone.Subscribe([this](bool done) {
        if (done) Leave();
    });
}

void KPGamePageShaping::OnShow() {
    KivFoodGamePageBase::OnShow();
    if (selectShape) selectShape->Show(true);
}

void KPGamePageShaping::HintDough() {
    if (_hinted) return;
    // Set before the finger is looked up, so a later activation does not hint again even if there
    // was no finger.
    _hinted = true;
    KivHudTutorFinger* finger = GameController()->tutorFinger;
    if (!finger) return;
    Platform::Vec2 at = pizza->GetTransform().Position().XY();
    KivHudTutorFinger::MoveData data;
    data.IsFadeOut = false;
    data.OnDone = [finger] { finger->Pulse(-1, FingerPulseDuration, FingerPulseDelay); };
    // With the pizza at (2, 3) the finger goes from (2, 2) to (2, 3).
    finger->Move(at - Platform::Vec2(0, HintRise), at, std::move(data));
}

// From the first touch on the shape stays as chosen.
void KPGamePageShaping::OnFirstTap() {
    _isFirstTap = true;
    selectShape->SetDisabled(true).Show(false);
    if (KivHudTutorFinger* finger = GameController()->tutorFinger) finger->ResetAndHide();
}

// The steps are built last to first, since each needs its successor as callback. A missing target
// position skips that move only; NextPage is still reached.
void KPGamePageShaping::Leave() {
    auto toNextPage = [this] { GameController()->NextPage(); };
    auto pizzaLeaves = [this, toNextPage] {
        if (rightPos) {
            pizza->Move(*rightPos, toNextPage);
        } else {
            toNextPage();
        }
    };
    if (leftPos) {
        shaper->Move(*leftPos, pizzaLeaves);
    } else {
        pizzaLeaves();
    }
}

}  // namespace Kiv::Pizza
