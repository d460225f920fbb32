#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGamePanIngredBase.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

// The pan of the sauce page, with its water. Every sauce ingredient chosen flies in and lands in the
// water with a splash; while the sauce is stirred the water and the ingredients fade as the sauce shows
// through, and once it is done the ingredients are gone. The pan goes on to the decorating page.
class KPGamePan : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGamePan, Food::KivFoodGameObjectBase)

    // When an ingredient object is made.
    CallbackList<KPGamePanIngredBase*> OnIngredAdded;
    // When an ingredient has landed in the water.
    CallbackList<KPGamePanIngredBase*> OnIngredLanded;

    Platform::Transform* parentIngreds = nullptr;
    // Cloned under parentIngreds for every ingredient; kept hidden itself.
    KPGamePanIngredBase* templateIngred = nullptr;
    std::string particleAddIngred;
    std::string sfxAddIngred;
    // Where the ingredients start their flight.
    Platform::Transform* initAddNewPos = nullptr;
    Platform::SpriteRenderer* srWater = nullptr;
    // Where in the pan the ingredients land, from its middle, in turn (so that they lie side by side);
    // none: all in the middle.
    std::vector<Platform::Vec2> landOffsets;

    static void Fields(Platform::FieldList<KPGamePan>& f) {
        f.Add("parentIngreds", &KPGamePan::parentIngreds);
        f.Add("templateIngred", &KPGamePan::templateIngred);
        f.Add("particleAddIngred", &KPGamePan::particleAddIngred);
        f.Add("sfxAddIngred", &KPGamePan::sfxAddIngred);
        f.Add("initAddNewPos", &KPGamePan::initAddNewPos);
        f.Add("srWater", &KPGamePan::srWater);
        f.Add("landOffsets", &KPGamePan::landOffsets);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;

    // Brings the ingredient of that id into the pan: the one already there, else a new one.
    void AddNewIngred(const std::string& id);
    // Water and ingredients at alpha a.
    void Stir(float a);
    // The sauce is done: the ingredients are stirred away.
    void OnStirDone();

    // The world point where the ingredients start, and where this one lands.
    Platform::Vec2 StartPos() const;
    Platform::Vec2 LandingPos(const KPGamePanIngredBase& ingred) const;

    const std::vector<KPGamePanIngredBase*>& Ingreds() const { return _ingreds; }
    int LandedCount() const { return _landedCount; }

private:
    KPGamePanIngredBase* GetOrCreate(const std::string& id);
    void OnLanded(KPGamePanIngredBase& ingred);

    std::vector<KPGamePanIngredBase*> _ingreds;
    int _landedCount = 0;
};

}  // namespace Kiv::Pizza
