#pragma once

#include <string>

#include "food/KivFoodGameObjectBase.h"
#include "food/kitchen/KivKitchenPage.h"
#include "food/kitchen/KivKitchenStrip.h"

namespace Kiv::Food::Kitchen {

class KivKitchenStripItem;

// The strip of choices: swipe it to see the other groups, tap a choice and its picture flies from the
// strip into the bowl. The first choice that lands finishes the page; later ones replace it.
class KivKitchenStripPage : public KivKitchenPage {
    PLATFORM_COMPONENT(KivKitchenStripPage, KivKitchenPage)

    KivKitchenStrip* strip = nullptr;
    // Shows the chosen picture; its place in the scene is where choices land.
    KivFoodGameObjectBase* choice = nullptr;
    // The chosen picture is <choiceFolder>/<item id>.
    std::string choiceFolder = "flavors";
    std::string sfxChoose = "tap";
    std::string sfxLand = "plop";

    static void Fields(Platform::FieldList<KivKitchenStripPage>& f) {
        f.Add("strip", &KivKitchenStripPage::strip);
        f.Add("choice", &KivKitchenStripPage::choice);
        f.Add("choiceFolder", &KivKitchenStripPage::choiceFolder);
        f.Add("sfxChoose", &KivKitchenStripPage::sfxChoose);
        f.Add("sfxLand", &KivKitchenStripPage::sfxLand);
    }

    void InitGameObject(KivFoodGameController& gc) override;
    void OnShow() override;

    // The id of the choice that landed last; empty before.
    const std::string& Chosen() const { return _chosen; }

private:
    void Choose(KivKitchenStripItem& item);
    void Hint();

    std::string _chosen;
};

}  // namespace Kiv::Food::Kitchen
