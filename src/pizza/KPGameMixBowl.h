#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGameBowlFlavor.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

class KPGameController;
class KPGameMixBowlIngred;

// The mixing bowl. The basic ingredients tapped into it show as their in-bowl pictures; once all of
// them are in, OnMixDone. Every flavour chosen on the strip flies in as a little picture of its own.
// While the dough is stirred the loose ingredients and flavours fade into it.
class KPGameMixBowl : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGameMixBowl, Food::KivFoodGameObjectBase)

    CallbackList<> OnMixDone;
    CallbackList<KPGameMixBowlIngred*> OnIngredAdded;

    // Cloned under the bowl for every flavour; kept hidden itself.
    KPGameBowlFlavor* templateFlavor = nullptr;
    std::string resourceFlavorPath = "flavors";
    // Where the flavours start their flight.
    Platform::Transform* initFlavorPos = nullptr;
    std::string particleAddedFlavor;
    std::string sfxAddedFlavor;

    static void Fields(Platform::FieldList<KPGameMixBowl>& f) {
        f.Add("templateFlavor", &KPGameMixBowl::templateFlavor);
        f.Add("resourceFlavorPath", &KPGameMixBowl::resourceFlavorPath);
        f.Add("initFlavorPos", &KPGameMixBowl::initFlavorPos);
        f.Add("particleAddedFlavor", &KPGameMixBowl::particleAddedFlavor);
        f.Add("sfxAddedFlavor", &KPGameMixBowl::sfxAddedFlavor);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;

    // Shows the first in-bowl ingredient of that id; nothing when there is none.
    void AddIngred(const std::string& id);
    // Fades the loose ingredients and the flavours by dt (alpha per second of stirring).
    void Stir(float dt);

    const std::vector<KPGameMixBowlIngred*>& Ingreds() const { return _ingreds; }
    const std::vector<KPGameBowlFlavor*>& Flavors() const { return _flavors; }
    int AddedCount() const { return _addedCounter; }

private:
    void AddFlavor(std::string id);

    KPGameController* _controller = nullptr;
    std::vector<KPGameMixBowlIngred*> _ingreds;
    int _addedCounter = 0;
    std::vector<KPGameBowlFlavor*> _flavors;
};

}  // namespace Kiv::Pizza
