#pragma once

#include <memory>
#include <string>

#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodGameStirrerBase.h"
#include "food/KivFoodGameStove.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGameScrollSnap.h"
#include "platform/math/Vec.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

class KPGameController;
class KPGamePanIngredBase;

// The third page: the stove with its pan of water slides in and the strip of sauce ingredients slides in
// on the left; every ingredient tapped flies into the pan. The first one switches the stove on and brings
// the spatula over the pan, which can stir once that first ingredient is in the water. More ingredients
// may follow until stirring begins, when the strip leaves. Once the sauce is done and the spatula is let
// go, the stove goes off, spatula and pan leave to the right and the game moves on. The finger shows the
// way from the strip to the pan, then how to stir.
class KPGamePageMakeSauce : public Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(KPGamePageMakeSauce, Food::KivFoodGamePageBase)

    Food::KivFoodGameStove* stove = nullptr;
    KPGamePan* pan = nullptr;
    // The spatula; it stirs the sauce.
    Food::KivFoodGameStirrerBase* stirrer = nullptr;
    // The spatula's picture once it is over the pan.
    std::shared_ptr<Platform::Sprite> sprSpatulaDipped;
    KPGameScrollSnap* scrollIngreds = nullptr;
    // Where spatula and pan leave to.
    Platform::Transform* rightDonePos = nullptr;
    // When the stove has arrived, and again when the spatula has.
    std::string sfxShowStirrer;
    // At the stove when the spatula has arrived.
    std::string particleShowStirrer;

    static void Fields(Platform::FieldList<KPGamePageMakeSauce>& f) {
        f.Add("stove", &KPGamePageMakeSauce::stove);
        f.Add("pan", &KPGamePageMakeSauce::pan);
        f.Add("stirrer", &KPGamePageMakeSauce::stirrer);
        f.Add("sprSpatulaDipped", &KPGamePageMakeSauce::sprSpatulaDipped);
        f.Add("scrollIngreds", &KPGamePageMakeSauce::scrollIngreds);
        f.Add("rightDonePos", &KPGamePageMakeSauce::rightDonePos);
        f.Add("sfxShowStirrer", &KPGamePageMakeSauce::sfxShowStirrer);
        f.Add("particleShowStirrer", &KPGamePageMakeSauce::particleShowStirrer);
    }

    // Where the stove stands while the sauce is made.
    static constexpr Platform::Vec2 StovePos{0, -1};

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnShow() override;

    bool HasSelectIngred() const { return _hasSelectIngred; }
    bool HasStirred() const { return _hasStirred; }
    bool IsStirrerReady() const { return _stirrerArrived && _ingredLanded; }
    // The pan has left and the game was asked for the next page.
    bool IsPageDone() const { return _isPageDone; }

private:
    bool HasParts() const;
    void OnStoveArrived();
    void OnSelectIngred(std::string id);
    void ReadyToStir();
    void BringSpatula();
    void OnSpatulaArrived();
    void OnIngredLanded(KPGamePanIngredBase*);
    void EnableStirrerWhenReady();
    void OnStartStir();
    void Leave();
    void ToNextPage();
    void HintStrip();
    void StirHint();
    void PlaySound(const std::string& id) const;

    KPGameController* _gc = nullptr;
    bool _hasSelectIngred = false;
    bool _hasStirred = false;
    bool _stoveArrived = false;
    bool _spatulaCalled = false;
    bool _stirrerArrived = false;
    bool _ingredLanded = false;
    bool _isLeaving = false;
    bool _isPageDone = false;
};

}  // namespace Kiv::Pizza
