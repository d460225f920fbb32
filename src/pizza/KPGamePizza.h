#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ZObservable.h"
#include "food/KivFoodGameBiteable.h"
#include "food/KivFoodGameGratterTarget.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGamePizzaDough.h"
#include "pizza/KPGamePizzaSauce.h"
#include "pizza/KPGamePizzaToppings.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Pizza {

class KPGameController;

// The pizza that travels through the game. It takes the dough colour and the chosen shape as they are
// chosen. On the shaping page every shaping touch presses the ball of dough a little flatter while the
// shaped pizza (body, sauce area, front rim of the chosen shape) fades in; after makeShapeCount + 1
// touches the shape is complete. On the decorating page it is painted with sauce, grated cheese falls on
// it and toppings are placed on it; baked, it shows its whole sauce area in the sauce colour and the
// melted cheese of its shape, and then every layer takes the bites.
class KPGamePizza : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGamePizza, Food::KivFoodGameObjectBase)

    static constexpr std::string_view MainSuffix = "main";
    static constexpr std::string_view FrontSuffix = "front";
    static constexpr std::string_view CheeseSuffix = "cheese";
    static constexpr std::string_view SauceSuffix = "sauce";
    static constexpr std::string_view OutsideSuffix = "outside";

    Zorvel::Generic::ZObservable<bool> IsMakeShapeDone{false};
    // Body and sauce area are tinted with the dough colour.
    Platform::SpriteRenderer* srMain = nullptr;
    Platform::SpriteRenderer* srSauce = nullptr;
    Platform::SpriteRenderer* srFront = nullptr;
    // The melted cheese of the shape, shown once baked (the cheese target's melt renderer).
    Platform::SpriteRenderer* srMeltedCheese = nullptr;
    // Covers all around the shape: the cut lines, drawn only outside masks, stay on the pizza.
    Platform::SpriteMask* maskOutside = nullptr;
    KPGamePizzaDough* dough = nullptr;
    KPGamePizzaSauce* sauce = nullptr;
    Food::KivFoodGameGratterTarget* cheese = nullptr;
    Food::KivFoodGameBiteable* biteable = nullptr;
    KPGamePizzaToppings* toppings = nullptr;
    // Holds "<shape>_main", "<shape>_sauce", "<shape>_front", "<shape>_cheese" and "<shape>_outside" for
    // every shape.
    std::string resourceShapePath;
    int makeShapeCount = 10;
    float deltaScaleDoughShape = 0.05f;
    std::string sfxDoneMakeShape;

    static void Fields(Platform::FieldList<KPGamePizza>& f) {
        f.Add("srMain", &KPGamePizza::srMain);
        f.Add("srSauce", &KPGamePizza::srSauce);
        f.Add("srFront", &KPGamePizza::srFront);
        f.Add("srMeltedCheese", &KPGamePizza::srMeltedCheese);
        f.Add("maskOutside", &KPGamePizza::maskOutside);
        f.Add("dough", &KPGamePizza::dough);
        f.Add("sauce", &KPGamePizza::sauce);
        f.Add("cheese", &KPGamePizza::cheese);
        f.Add("biteable", &KPGamePizza::biteable);
        f.Add("toppings", &KPGamePizza::toppings);
        f.Add("resourceShapePath", &KPGamePizza::resourceShapePath);
        f.Add("makeShapeCount", &KPGamePizza::makeShapeCount);
        f.Add("deltaScaleDoughShape", &KPGamePizza::deltaScaleDoughShape);
        f.Add("sfxDoneMakeShape", &KPGamePizza::sfxDoneMakeShape);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;

    // One shaping step; nothing once the shape is complete.
    void MakeShape();
    // The sprite of the chosen shape with that suffix; none when the folder has no such picture.
    std::shared_ptr<Platform::Sprite> LoadSprite(std::string_view suffix) const;
    // The paint is kept inside the chosen shape's sauce area.
    void PreparePaintSauce();
    // The whole sauce area in the sauce colour and the melted cheese of the shape, however much was
    // painted or grated; the ball of dough and the painted layer are put away.
    void SetBaked();
    // Every layer is drawn only outside the bite masks, and taps take bites.
    void SetBiteable();

    const std::string& ShapeId() const { return _shapeId; }
    int CurShapeCount() const { return _curShapeCount; }

private:
    void LoadShapeSprites();
    void SetShapeAlpha(float alpha);
    void SetDoughColor(Platform::Color color);
    void OnBite(int biteCount);

    KPGameController* _controller = nullptr;
    std::string _shapeId;
    int _curShapeCount = 0;
    bool _isFirstTap = false;
};

}  // namespace Kiv::Pizza
