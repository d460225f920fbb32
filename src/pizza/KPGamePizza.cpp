/*
 * Drives the pizza's layers through shaping, baking and biting. The controller's observables
 * supply the shape id and the dough colour; MakeShape then cross-fades the dough against the
 * shape's pictures and announces the end through IsMakeShapeDone. SetBaked swaps the painted layer
 * for the full sauce area, and SetBiteable opens the layers to the bite masks. Pictures are looked
 * up by the shape id current at that moment, so the id should stay fixed once shaping has begun.
 */
#include "pizza/KPGamePizza.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/ResourcesExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizzaDough.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Pizza {

void KPGamePizza::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (biteable) biteable->OnBite += {this, &KPGamePizza::OnBite};
    _controller = gc.As<KPGameController>();
    if (!_controller) return;
    // The current value is read as well as subscribed to, so a shape chosen earlier is not missed.
    _shapeId = _controller->SelectedShape.Value();
    _controller->SelectedShape.Subscribe([this](const std::string& id) { _shapeId = id; });
    _controller->SelectedDoughColor.Subscribe({this, &KPGamePizza::SetDoughColor});
}

// The first touch loads the shape's pictures at alpha 0; each touch then shows the share of touches
// made before it, so the shape is complete at the (makeShapeCount + 1)-th touch. A count below 1 counts
// as 1.
void KPGamePizza::MakeShape() {
    if (IsMakeShapeDone.Value()) return;
    if (!_isFirstTap) {
        _isFirstTap = true;
        LoadShapeSprites();
    }
    int count = std::max(makeShapeCount, 1);
    // With a count of 10 the first touch gives 0, the second 0.1 and the eleventh 1. The dough
    // gets the opposite alpha and grows at every touch, by 11 * 0.05 = 0.55 in total.
    float p = static_cast<float>(_curShapeCount) / static_cast<float>(count);
    SetShapeAlpha(p);
    if (dough) dough->Shape(deltaScaleDoughShape, 1 - p);
    if (++_curShapeCount <= count) return;
    if (dough) dough->OnShapeDone();
    SetShapeAlpha(1);
    if (_sfx) _sfx->PlaySound(sfxDoneMakeShape);
    // Comes last, so subscribers find the shape fully visible; from here on further touches return
    // at the top.
    IsMakeShapeDone.Next(true);
}

std::shared_ptr<Platform::Sprite> KPGamePizza::LoadSprite(std::string_view suffix) const {
    // Shape "heart" with suffix "main" under "shapes" gives "shapes/heart_main".
    std::string path = resourceShapePath + "/" + _shapeId + "_" + std::string(suffix);
    auto sprite = Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(path, false);
    if (!sprite) Platform::Log::ErrorOnce("pizza " + Object().Path() + ": no shape picture \"" + path + "\"");
    return sprite;
}

void KPGamePizza::PreparePaintSauce() {
    if (sauce) sauce->PrepareTexture(srMain ? srMain->sprite : nullptr);
}

void KPGamePizza::SetBaked() {
    // Replaces the dough tint that srSauce has carried until now.
    if (srSauce && _controller) srSauce->color = _controller->SelectedSauceColor.Value();
    if (dough) dough->Object().SetActive(false);
    if (sauce) sauce->Object().SetActive(false);
    // Loaded only here, unlike the other pictures of the shape, which come with the first touch.
    if (srMeltedCheese) srMeltedCheese->sprite = LoadSprite(CheeseSuffix);
    if (cheese) cheese->Melt();
}

// The melted cheese takes the bites too: left whole, it would float over the holes.
void KPGamePizza::SetBiteable() {
    for (Platform::SpriteRenderer* sr : {srMain, srSauce, srFront, srMeltedCheese})
        if (sr) sr->maskInteraction = Platform::SpriteMaskInteraction::VisibleOutsideMask;
    if (biteable) biteable->IsEnabled.Next(true);
    if (toppings) toppings->SetBiteable();
}

void KPGamePizza::OnBite(int biteCount) {
    // Only the first bite puts the finger away; later bites leave it alone.
    if (biteCount != 1 || !_gc) return;
    if (KivHudTutorFinger* finger = _gc->tutorFinger) finger->ResetAndHide();
}

void KPGamePizza::LoadShapeSprites() {
    SetShapeAlpha(0);
    if (srMain) srMain->sprite = LoadSprite(MainSuffix);
    if (srSauce) srSauce->sprite = LoadSprite(SauceSuffix);
    if (srFront) srFront->sprite = LoadSprite(FrontSuffix);
    if (maskOutside) maskOutside->sprite = LoadSprite(OutsideSuffix);
}

void KPGamePizza::SetShapeAlpha(float alpha) {
    for (Platform::SpriteRenderer* sr : {srMain, srFront, srSauce})
        if (sr) Zorvel::SpriteRendererExtensions::SetAlpha(*sr, alpha);
}

// The colour is assigned whole, alpha included, so it belongs before the shaping touches, which
// set the alpha afterwards.
void KPGamePizza::SetDoughColor(Platform::Color color) {
    if (dough && dough->mainRenderer) dough->mainRenderer->color = color;
    if (srMain) srMain->color = color;
    if (srSauce) srSauce->color = color;
}

}  // namespace Kiv::Pizza
