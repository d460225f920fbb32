#include "pizza/KPGamePageMakeSauce.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePanIngredBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudScrollGroup.h"
#include "ui/KivHudScrollItemBase.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Pizza {

namespace {

// The strip hint arches 2 units above the line from the strip to the pan.
constexpr Platform::Vec2 StripHintControl{0, 2};
// The stir hint: the finger leaves the spatula 2 units to the left, then sweeps to 2 units right of it,
// 0.7 s each way (the width of the pan's water).
constexpr float StirHintReach = 2;
constexpr float StirHintLeg = 0.7f;

}  // namespace

void KPGamePageMakeSauce::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    _gc = gc.As<KPGameController>();
    if (!HasParts()) return;
    _gc->OnSelectPanIngred += {this, &KPGamePageMakeSauce::OnSelectIngred};
    pan->OnIngredLanded += {this, &KPGamePageMakeSauce::OnIngredLanded};
    stirrer->OnStartStir += {this, &KPGamePageMakeSauce::OnStartStir};
    stirrer->IsDone.Subscribe([this](bool done) {
        if (done) Leave();
    });
}

// The spatula waits beside the stove and cannot stir until it is over the pan with something in it.
void KPGamePageMakeSauce::OnShow() {
    KivFoodGamePageBase::OnShow();
    if (!HasParts()) return;
    if (!IsStirrerReady()) stirrer->SetIsDisabled(true);
    if (scrollIngreds) scrollIngreds->Show(true);
    stove->Move(StovePos, [this] { OnStoveArrived(); });
}

bool KPGamePageMakeSauce::HasParts() const {
    const char* missing = !_gc       ? "pizza game controller"
                          : !stove   ? "stove"
                          : !pan     ? "pan"
                          : !stirrer ? "stirrer"
                                     : nullptr;
    if (missing) Platform::Log::ErrorOnce("sauce page " + Object().Path() + " has no " + missing);
    return !missing;
}

void KPGamePageMakeSauce::OnStoveArrived() {
    _stoveArrived = true;
    PlaySound(sfxShowStirrer);
    if (_spatulaCalled) {
        BringSpatula();
    } else if (!_hasSelectIngred) {
        HintStrip();
    }
}

// Once stirring has begun the sauce takes nothing more.
void KPGamePageMakeSauce::OnSelectIngred(std::string id) {
    if (_hasStirred || _isLeaving) return;
    pan->AddNewIngred(id);
    if (_hasSelectIngred) return;
    _hasSelectIngred = true;
    if (KivHudTutorFinger* finger = GameController()->tutorFinger) finger->ResetAndHide();
    ReadyToStir();
}

// The spatula goes to the stove where it stands once it has arrived.
void KPGamePageMakeSauce::ReadyToStir() {
    stove->Switch(true);
    _spatulaCalled = true;
    if (_stoveArrived) BringSpatula();
}

void KPGamePageMakeSauce::BringSpatula() {
    stirrer->Move(stove->GetTransform().Position().XY(), [this] { OnSpatulaArrived(); });
}

void KPGamePageMakeSauce::OnSpatulaArrived() {
    if (stirrer->tool && sprSpatulaDipped) stirrer->tool->sprite = sprSpatulaDipped;
    stirrer->Pulse(1);
    PlaySound(sfxShowStirrer);
    if (auto* particles = GameController()->ParticlePool())
        particles->Activate(particleShowStirrer, stove->GetTransform().Position());
    _stirrerArrived = true;
    EnableStirrerWhenReady();
}

void KPGamePageMakeSauce::OnIngredLanded(KPGamePanIngredBase*) {
    _ingredLanded = true;
    EnableStirrerWhenReady();
}

void KPGamePageMakeSauce::EnableStirrerWhenReady() {
    if (!IsStirrerReady() || !stirrer->IsDisabled() || _hasStirred) return;
    stirrer->SetIsDisabled(false);
    StirHint();
}

// The strip takes no more taps as it slides out: a second finger on it would change the sauce colour
// without an ingredient in the pan.
void KPGamePageMakeSauce::OnStartStir() {
    if (_hasStirred) return;
    _hasStirred = true;
    if (KivHudTutorFinger* finger = GameController()->tutorFinger) finger->ResetAndHide();
    if (!scrollIngreds) return;
    scrollIngreds->enabled = false;
    scrollIngreds->Show(false);
}

void KPGamePageMakeSauce::Leave() {
    if (_isLeaving) return;
    _isLeaving = true;
    stove->Switch(false);
    if (!rightDonePos) {
        ToNextPage();
        return;
    }
    stirrer->Move(*rightDonePos);
    pan->Move(*rightDonePos, [this] { ToNextPage(); });
}

void KPGamePageMakeSauce::ToNextPage() {
    _isPageDone = true;
    GameController()->NextPage();
}

// From the first ingredient of the group in view to the pan, again and again until one is chosen.
void KPGamePageMakeSauce::HintStrip() {
    if (!scrollIngreds) return;
    const auto& groups = scrollIngreds->Groups();
    int idx = scrollIngreds->CurScrollIdx();
    if (idx < 0 || idx >= static_cast<int>(groups.size()) || groups[idx]->Items().empty()) return;
    Platform::Vec2 from = groups[idx]->Items().front()->GetTransform().Position().XY();
    MoveFinger(from, pan->GetTransform().Position().XY(), StripHintControl);
}

void KPGamePageMakeSauce::StirHint() {
    if (KivHudTutorFinger* finger = GameController()->tutorFinger)
        finger->Sweep(stirrer->GetTransform().Position().XY(), StirHintReach, StirHintLeg);
}

void KPGamePageMakeSauce::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

}  // namespace Kiv::Pizza
