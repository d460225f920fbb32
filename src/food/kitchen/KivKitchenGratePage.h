#pragma once

#include <optional>

#include "engine/ObservableTimer.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/kitchen/KivKitchenPage.h"

namespace Kiv::Food::Kitchen {

// A grater over a pizza: rub the grater over it and cheese piles up where it passes. The grater has no
// "enough" of its own; here `piecesEnough` pieces are enough: then the cheese is done (the grater stops),
// it melts, and the page is done.
class KivKitchenGratePage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenGratePage, KivKitchenPage)

    KivFoodGameGratter* grater = nullptr;
    KivFoodGameGratterTarget* target = nullptr;
    int piecesEnough = 12;
    float durationMelt = 0.6f;

    static void Fields(Platform::FieldList<KivKitchenGratePage>& f) {
        f.Add("grater", &KivKitchenGratePage::grater);
        f.Add("target", &KivKitchenGratePage::target);
        f.Add("piecesEnough", &KivKitchenGratePage::piecesEnough);
        f.Add("durationMelt", &KivKitchenGratePage::durationMelt);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    void OnShow() override;

private:
    void Hint();
    void Enough();

    std::optional<Zorvel::Chrono::ObservableTimer> _melt;
};

}  // namespace Kiv::Food::Kitchen
