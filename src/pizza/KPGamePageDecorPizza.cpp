#include "pizza/KPGamePageDecorPizza.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Pizza {

namespace {

// The skip button comes 2 s after the painting hint has begun.
constexpr float SkipDelay = 2;
// The strip hint: the finger comes straight down onto the item from 1 unit above it in a second.
constexpr float ToppingHintRise = 1;
constexpr float ToppingHintDuration = 1;
// The pizza hint: the finger rises from 1 unit below the pizza onto it and stays, pulsing every 1.5 s.
constexpr float PizzaHintRise = 1;
constexpr float FingerPulseDuration = 0.5f;
constexpr float FingerPulseDelay = 1.5f;

}  // namespace

void KPGamePageDecorPizza::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    _gc = gc.As<KPGameController>();
    if (!HasParts()) return;
    brush->OnEndDrag += [this] { OnBrushReleased(); };
    if (KPGamePizzaToppings* toppings = pizza->toppings) {
        toppings->OnAdded += [this](const std::string&) { HideFinger(); };
        toppings->HasExceedLimit.Subscribe([this](bool full) {
            if (full) ToNextPage();
        });
    }
    if (_gc)
        _gc->SelectedTopping.Subscribe([this](const std::string&) {
            if (!_firstTimeSelectTop) OnToppingChosen();
        });
}

// Without its pan the page still plays: the brush dips where the pan would stand.
bool KPGamePageDecorPizza::HasParts() const {
    const char* missing = !pizza     ? "pizza"
                          : !brush   ? "brush"
                          : !gratter ? "gratter"
                          : !btnSkip ? "btnSkip"
                                     : nullptr;
    if (missing) Platform::Log::ErrorOnce("decorating page " + Object().Path() + " has no " + missing);
    if (!pan)
        Platform::Log::ErrorOnce("decorating page " + Object().Path() + " has no pan to dip the brush in");
    return !missing;
}

void KPGamePageDecorPizza::OnShow() {
    KivFoodGamePageBase::OnShow();
    if (!HasParts()) return;
    // Toppings wait for the strip; the grater waits until it has come to the pizza.
    if (pizza->toppings) pizza->toppings->SetIsDisabled(true);
    gratter->SetDisabled(true);
    TakeOver(*pizza, rightDonePos);
    pizza->PreparePaintSauce();
    if (pan) TakeOver(*pan, leftDonePos);
    Arrive();
}

// Pizza and pan come from pages that are hidden now: as children of this page they stay in view.
void KPGamePageDecorPizza::TakeOver(Food::KivFoodGameObjectBase& object, const Platform::Transform* at) {
    object.Object().SetParent(&Object(), true);
    if (at) Zorvel::TransformExt::SetPos(object.GetTransform(), at->Position().XY());
}

void KPGamePageDecorPizza::Arrive() {
    auto dip = [this] { brush->Dip([this] { HintPainting(); }); };
    auto brushToPan = [this, dip] { brush->Move(PanAt(), dip); };
    auto panIn = [this, brushToPan] {
        if (!pan) return brushToPan();
        Zorvel::TransformExt::Scale(pan->GetTransform(), PanScale);
        if (panPos) {
            pan->Move(*panPos, brushToPan);
        } else {
            brushToPan();
        }
    };
    if (pizzaPos) {
        pizza->Move(*pizzaPos, panIn);
    } else {
        panIn();
    }
}

void KPGamePageDecorPizza::HintPainting() {
    if (KivHudTutorFinger* finger = GameController()->tutorFinger)
        finger->Move(brush->GetTransform().Position().XY(), PizzaAt(), KivHudTutorFinger::MoveData());
    btnSkip->Show(
        true, [this] { btnSkip->OnTap([this] { EndPainting(); }); }, SkipDelay);
}

// Back into the pan after every stroke, without another dip.
void KPGamePageDecorPizza::OnBrushReleased() {
    if (_paintingDone) return;
    brush->SetDisabled(true);
    brush->Move(PanAt(), [this] {
        if (!_paintingDone) brush->SetDisabled(false);
    });
}

void KPGamePageDecorPizza::EndPainting() {
    if (_paintingDone) return;
    _paintingDone = true;
    // Until the grater is over the pizza, the button does nothing: a second tap would otherwise end the
    // grating before it began and leave the grater over the pizza.
    btnSkip->RemoveTapListeners();
    brush->SetDisabled(true);
    if (leftDonePos) {
        if (pan) pan->Move(*leftDonePos);
        brush->Move(*leftDonePos);
    }
    pizza->Move(Platform::Vec2{0, 0}, [this] { gratter->Move(PizzaAt(), [this] { OnGratterArrived(); }); });
}

void KPGamePageDecorPizza::OnGratterArrived() {
    PlaySound(sfxGratterShow);
    if (_gratingDone) return;
    gratter->SetDisabled(false);
    btnSkip->OnTap([this] { EndGrating(); });
}

void KPGamePageDecorPizza::EndGrating() {
    if (_gratingDone) return;
    _gratingDone = true;
    btnSkip->RemoveTapListeners();
    gratter->SetDisabled(true);
    if (leftDonePos) gratter->Move(*leftDonePos);
    if (scrollTopping) {
        scrollTopping->Show(true, false, [this] { OnToppingStripIn(); });
    } else {
        OnToppingStripIn();
    }
}

void KPGamePageDecorPizza::OnToppingStripIn() {
    _toppingTime = true;
    if (pizza->toppings && !_hasLeft) pizza->toppings->SetIsDisabled(false);
    KivHudTutorFinger* finger = GameController()->tutorFinger;
    if (finger && tutorOnTopping && !_firstTimeSelectTop) {
        Platform::Vec2 at = tutorOnTopping->GetTransform().Position().XY();
        KivHudTutorFinger::MoveData data(ToppingHintDuration, {});
        data.ControlPoint = {0, 0};
        finger->Move(at + Platform::Vec2(0, ToppingHintRise), at, std::move(data));
    }
    btnSkip->RemoveTapListenersAndHide();
    if (btnBake && !_hasLeft) btnBake->ShowThenOnTap([this] { ToNextPage(); });
}

void KPGamePageDecorPizza::OnToppingChosen() {
    _firstTimeSelectTop = true;
    if (KivHudTutorFinger* finger = GameController()->tutorFinger)
        finger->RiseAndPulse(PizzaAt(), PizzaHintRise, FingerPulseDuration, FingerPulseDelay);
}

void KPGamePageDecorPizza::HideFinger() {
    if (KivHudTutorFinger* finger = GameController()->tutorFinger) finger->ResetAndHide();
}

// The bake button and the last piece may both come in one frame: the game moves on once.
void KPGamePageDecorPizza::ToNextPage() {
    if (_hasLeft) return;
    _hasLeft = true;
    if (btnBake) btnBake->RemoveTapListenersAndHide();
    if (pizza->toppings) pizza->toppings->SetIsDisabled(true);
    GameController()->NextPage();
}

void KPGamePageDecorPizza::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

Platform::Vec2 KPGamePageDecorPizza::PanAt() const {
    if (pan) return pan->GetTransform().Position().XY();
    return panPos ? panPos->Position().XY() : brush->GetTransform().Position().XY();
}

Platform::Vec2 KPGamePageDecorPizza::PizzaAt() const {
    return pizza->GetTransform().Position().XY();
}

}  // namespace Kiv::Pizza
