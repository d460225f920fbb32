#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "food/KivFoodGameIngredGroup.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

class KivFoodGameFryingIngredBase;

// The frying pan. It loads the raw ingredients of the selected food (the prefab `resourcePrefix`/<food>)
// as one group waiting at `initRawIngredPos`, which OnReady slides into view. An ingredient let go
// anywhere joins the pan's group of sprites and goes into the pan; each arrival sounds and sparkles,
// and the arrival that finds every ingredient in the pan raises OnIngredsDone. Without its ingredients
// the pan says so once and stays inert.
class KivFoodGameFryingPan : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameFryingPan, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameFryingPan>& f) {
        f.Add("resourcePrefix", &KivFoodGameFryingPan::resourcePrefix);
        f.Add("resourceParent", &KivFoodGameFryingPan::resourceParent);
        f.Add("particleAddIngred", &KivFoodGameFryingPan::particleAddIngred);
        f.Add("parentIngred", &KivFoodGameFryingPan::parentIngred);
        f.Add("initRawIngredPos", &KivFoodGameFryingPan::initRawIngredPos);
        f.Add("sfxAddIngred", &KivFoodGameFryingPan::sfxAddIngred);
    }

    // The slide of the raw ingredients into view: half a second, along a curve bowed by (1, 1) near its
    // end.
    static constexpr float DurationReady = 0.5f;
    static constexpr float ReadyControlT = 0.9f;
    static constexpr Platform::Vec2 ReadyControlPoint{1, 1};

    CallbackList<KivFoodGameFryingIngredBase*> OnIngredAdded;
    CallbackList<> OnIngredsDone;
    // The prefab folder of the raw-ingredient groups, one per food id.
    std::string resourcePrefix;
    Platform::Transform* resourceParent = nullptr;
    std::string particleAddIngred;
    KivFoodGameIngredGroup* parentIngred = nullptr;
    Platform::Transform* initRawIngredPos = nullptr;
    std::string sfxAddIngred;

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;

    void OnReady(std::function<void()> onDone = {});
    void ForceDone(std::function<void()> onDone = {});

    std::vector<KivFoodGameFryingIngredBase*> IngredsInPan() const;
    bool AllIngredsInPan() const { return IngredsInPan().size() == _ingreds.size(); }
    const std::vector<KivFoodGameFryingIngredBase*>& Ingreds() const { return _ingreds; }
    Platform::Transform* RawIngredGroup() const { return _rawIngredGroup; }

private:
    void OnIngredReleased(KivFoodGameFryingIngredBase& ingred);
    void Adopt(KivFoodGameFryingIngredBase& ingred);

    Platform::Transform* _rawIngredGroup = nullptr;
    std::vector<KivFoodGameFryingIngredBase*> _ingreds;
};

}  // namespace Kiv::Food
