#pragma once

#include <string>

#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameGratter.h"
#include "food/KivFoodGamePageBase.h"
#include "pizza/KPGameBrush.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGameScrollSnap.h"
#include "pizza/KPGameScrollToppingItem.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

class KPGameController;

// The fourth page. The pizza of the shaping page slides in from the right and the pan of the sauce page
// from the left, the brush dips into the pan and the child paints sauce on the pizza. The skip button
// ends painting: pan and brush leave, the pizza comes to the middle and the grater arrives; pressed again
// it ends grating: the grater leaves, the topping strip slides in and the bake button takes the skip
// button's place. Toppings are chosen from the strip and tapped onto the pizza; the bake button, or the
// last piece the pizza can hold, moves the game on to the oven.
class KPGamePageDecorPizza : public Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(KPGamePageDecorPizza, Food::KivFoodGamePageBase)

    // The pan shrinks to this while it stands beside the pizza.
    static constexpr float PanScale = 0.85f;

    KPGamePizza* pizza = nullptr;
    KPGamePan* pan = nullptr;
    KPGameBrush* brush = nullptr;
    Food::KivFoodGameGratter* gratter = nullptr;
    // Ends painting, then grating.
    Food::KivFoodGameButton* btnSkip = nullptr;
    Food::KivFoodGameButton* btnBake = nullptr;
    KPGameScrollSnap* scrollTopping = nullptr;
    // The finger shows this item when the strip is in.
    KPGameScrollToppingItem* tutorOnTopping = nullptr;
    Platform::Transform* leftDonePos = nullptr;
    Platform::Transform* rightDonePos = nullptr;
    Platform::Transform* pizzaPos = nullptr;
    Platform::Transform* panPos = nullptr;
    std::string sfxGratterShow;

    static void Fields(Platform::FieldList<KPGamePageDecorPizza>& f) {
        f.Add("pizza", &KPGamePageDecorPizza::pizza);
        f.Add("pan", &KPGamePageDecorPizza::pan);
        f.Add("brush", &KPGamePageDecorPizza::brush);
        f.Add("gratter", &KPGamePageDecorPizza::gratter);
        f.Add("btnSkip", &KPGamePageDecorPizza::btnSkip);
        f.Add("btnBake", &KPGamePageDecorPizza::btnBake);
        f.Add("scrollTopping", &KPGamePageDecorPizza::scrollTopping);
        f.Add("tutorOnTopping", &KPGamePageDecorPizza::tutorOnTopping);
        f.Add("leftDonePos", &KPGamePageDecorPizza::leftDonePos);
        f.Add("rightDonePos", &KPGamePageDecorPizza::rightDonePos);
        f.Add("pizzaPos", &KPGamePageDecorPizza::pizzaPos);
        f.Add("panPos", &KPGamePageDecorPizza::panPos);
        f.Add("sfxGratterShow", &KPGamePageDecorPizza::sfxGratterShow);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnShow() override;

    bool IsPaintingDone() const { return _paintingDone; }
    bool IsGratingDone() const { return _gratingDone; }
    bool IsToppingTime() const { return _toppingTime; }
    bool HasLeft() const { return _hasLeft; }

private:
    bool HasParts() const;
    void TakeOver(Food::KivFoodGameObjectBase& object, const Platform::Transform* at);
    void Arrive();
    void HintPainting();
    void OnBrushReleased();
    void EndPainting();
    void OnGratterArrived();
    void EndGrating();
    void OnToppingStripIn();
    void OnToppingChosen();
    void HideFinger();
    void ToNextPage();
    void PlaySound(const std::string& id) const;
    Platform::Vec2 PanAt() const;
    Platform::Vec2 PizzaAt() const;

    KPGameController* _gc = nullptr;
    bool _firstTimeSelectTop = false;
    bool _paintingDone = false;
    bool _gratingDone = false;
    bool _toppingTime = false;
    bool _hasLeft = false;
};

}  // namespace Kiv::Pizza
