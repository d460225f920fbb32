/*
 * Slides a strip of toppings in once, then places each released topping on the target until enough
 * pieces lie there. The finger shows the pull from strip to target when the strip has arrived, and
 * goes as soon as a drag starts.
 */
#include "food/kitchen/KivKitchenToppingPage.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

namespace {

// Five turns in a row: -1, -0.5, 0, 0.5 and 1 times pieceTurn.
constexpr int TurnSteps = 5;
// The hint bows to the left on its way up from the strip to the cake.
const Platform::Vec2 HintBow{-2, 0};

}  // namespace

void KivKitchenToppingPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!strip || !target) {
        Platform::Log::ErrorOnce("topping page " + Object().Path() + " needs its strip and its target");
        return;
    }
    strip->OnDragStart += [this](const Platform::PointerEventData&) { HideFinger(); };
    strip->OnReleasedDraggedItem += [this](Platform::SpriteRenderer* topping) {
        if (topping) Place(*topping);
    };
}

void KivKitchenToppingPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!strip || !target) return;
    if (_isStarted) {
        // Shown again, the strip is not slid in twice. While it is still sliding nothing is hinted
        // here, as the callback below does it on arrival.
        if (_isReady && !IsDone()) HintPull();
        return;
    }
    _isStarted = true;
    strip->Show(stripShowPos, [this] {
        _isReady = true;
        HintPull();
    });
}

void KivKitchenToppingPage::Place(const Platform::SpriteRenderer& topping) {
    // The remainder runs 0 to 4, so step runs -2 to 2. With pieceTurn 24 the turns are -24, -12,
    // 0, 12, 24, and the sixth piece starts again at -24.
    const int step = _placed % TurnSteps - TurnSteps / 2;
    const float turn = pieceTurn * static_cast<float>(step) / static_cast<float>(TurnSteps / 2);
    // A refused topping does not use up its turn; the next one gets the same.
    if (!target->TryAddTopping(topping, turn)) return;
    ++_placed;
    // Asks the target rather than _placed, which does not go down when a piece leaves the cake.
    if (target->ItemCount() >= piecesEnough) Finish(target->GetTransform().Position().XY());
}

void KivKitchenToppingPage::HintPull() {
    for (KivFoodGameScrollToppingItem* item : strip->Items()) {
        // The hint starts from the first active item, and there is none if all are inactive.
        if (!item->Object().IsActiveSelf()) continue;
        MoveFinger(item->GetTransform().Position().XY(), target->GetTransform().Position().XY(), HintBow);
        return;
    }
}

}  // namespace Kiv::Food::Kitchen
