#include "pizza/KPGamePageMixing.h"

#include <optional>

#include "audio/ZSfxManager.h"
#include "engine/ScreenUtils.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGameMixIngred.h"
#include "pizza/KPGameScrollSnap.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Pizza {

namespace {

// The whisk comes to the bowl in a second.
constexpr float StirrerArrival = 1;
// The stir hint: the finger leaves the whisk 3 units to the left, then sweeps to 3 units right of it,
// 0.7 s each way.
constexpr float StirHintReach = 3;
constexpr float StirHintLeg = 0.7f;
// The button hint: after a second the finger comes from 1 unit right of the button to 1 unit left of
// it, dipping below, and stays there, pulsing every 1.5 s.
constexpr float ButtonHintReach = 1;
constexpr float ButtonHintDelay = 1;
constexpr Platform::Vec2 ButtonHintControl{0, -2};
constexpr float FingerPulseDuration = 0.5f;
constexpr float FingerPulseDelay = 1.5f;

}  // namespace

void KPGamePageMixing::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    if (!HasParts()) return;
    if (lastIngred)
        lastIngred->IsReady.Subscribe([this](bool ready) {
            if (ready) OnBowlReady();
        });
    bowl->OnMixDone += [this] { BringStirrer(); };
    stirable->IsFirstStepDone.Subscribe([this](bool done) {
        if (done) ChooseFlavors();
    });
    stirable->IsDone.Subscribe([this](bool done) {
        if (!done) return;
        if (rightDonePos) {
            stirable->Move(*rightDonePos, [this] { GameController()->NextPage(); });
        } else {
            GameController()->NextPage();
        }
    });
}

// The whisk cannot be used before it has reached the bowl: a child could else stir an empty bowl. (It is
// ready to be held only once every object is initialised, which is before the first page shows.)
void KPGamePageMixing::OnShow() {
    KivFoodGamePageBase::OnShow();
    if (stirrer && !_stirrerArrived) stirrer->SetIsDisabled(true);
}

bool KPGamePageMixing::HasParts() const {
    const char* missing = !bowl ? "bowl" : !stirrer ? "stirrer" : !stirable ? "stirable" : nullptr;
    if (missing) Platform::Log::ErrorOnce("mixing page " + Object().Path() + " has no " + missing);
    return !missing;
}

void KPGamePageMixing::OnBowlReady() {
    PlaySound(sfxBowlReady);
    bowl->Pulse(1);
}

void KPGamePageMixing::BringStirrer() {
    Platform::Vec2 to = stirBowlPos ? stirBowlPos->Position().XY() : bowl->GetTransform().Position().XY();
    stirrer->Move(to, Food::KivFoodGameObjectBase::MoveData(StirrerArrival, [this] {
                      PlaySound(sfxShowStirrer);
                      _stirrerArrived = true;
                      stirrer->SetIsDisabled(false);
                      StirHint();
                  }));
}

void KPGamePageMixing::StirHint() {
    stirrer->Pulse(1);
    if (KivHudTutorFinger* finger = GameController()->tutorFinger)
        finger->Sweep(StirrerPos(), StirHintReach, StirHintLeg);
}

// The strip slides in and the button comes up; the whisk rests until the button is pressed.
void KPGamePageMixing::ChooseFlavors() {
    stirrer->SetIsDisabled(true);
    if (scrollMixer) scrollMixer->Show(true);
    if (!btnSkip) return;
    btnSkip->Show(true, [this] {
        HintButton();
        btnSkip->OnTap([this] { DoneWithMixer(); });
    });
}

void KPGamePageMixing::HintButton() {
    KivHudTutorFinger* finger = GameController()->tutorFinger;
    Platform::Camera* camera = GameController()->renderCamera;
    std::optional<Platform::Vec2> screen = Zorvel::ScreenUtils::ScreenPointOf(btnSkip->Object());
    if (!finger || !camera || !screen) return;
    Platform::Vec2 at = camera->ScreenToWorldPoint({*screen, 0}).XY();
    KivHudTutorFinger::MoveData data(1,
                                     [finger] { finger->Pulse(-1, FingerPulseDuration, FingerPulseDelay); });
    data.Delay = ButtonHintDelay;
    data.ControlPoint = ButtonHintControl;
    data.IsFadeOut = false;
    finger->Move(at + Platform::Vec2(ButtonHintReach, 0), at - Platform::Vec2(ButtonHintReach, 0),
                 std::move(data));
}

void KPGamePageMixing::DoneWithMixer() {
    if (_flavorsDone || !HasParts()) return;
    _flavorsDone = true;
    StirHint();
    PlaySound(sfxBowlReady);
    bowl->Pulse(1);
    stirrer->SetIsDisabled(false);
    if (scrollMixer) scrollMixer->Show(false);
    if (btnSkip) btnSkip->RemoveTapListenersAndHide();
}

void KPGamePageMixing::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

Platform::Vec2 KPGamePageMixing::StirrerPos() const {
    return stirrer->GetTransform().Position().XY();
}

}  // namespace Kiv::Pizza
