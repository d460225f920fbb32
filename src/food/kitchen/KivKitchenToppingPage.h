#pragma once

#include "food/KivFoodGameScrollTopping.h"
#include "food/KivFoodGameToppingTarget.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A cake to decorate and a strip of toppings that slides up at the bottom: scroll the strip sideways,
// pull a topping up out of it and let it go on the cake, where it stays as a piece that can be moved;
// a piece dragged off the cake flies away. With `piecesEnough` pieces on the cake the page is done.
class KivKitchenToppingPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenToppingPage, KivKitchenPage)

    KivFoodGameScrollTopping* strip = nullptr;
    KivFoodGameToppingTarget* target = nullptr;
    // Where the strip stands once it has slid in (world).
    Platform::Vec2 stripShowPos{0, -7.2f};
    int piecesEnough = 4;
    // Pieces are turned by up to this much either way, in turn, so that they do not all look alike.
    float pieceTurn = 24;

    static void Fields(Platform::FieldList<KivKitchenToppingPage>& f) {
        f.Add("strip", &KivKitchenToppingPage::strip);
        f.Add("target", &KivKitchenToppingPage::target);
        f.Add("stripShowPos", &KivKitchenToppingPage::stripShowPos);
        f.Add("piecesEnough", &KivKitchenToppingPage::piecesEnough);
        f.Add("pieceTurn", &KivKitchenToppingPage::pieceTurn);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // The strip has slid in and its toppings can be pulled.
    bool IsReady() const { return _isReady; }

private:
    void Place(const Platform::SpriteRenderer& topping);
    void HintPull();

    bool _isStarted = false;
    bool _isReady = false;
    int _placed = 0;
};

}  // namespace Kiv::Food::Kitchen
