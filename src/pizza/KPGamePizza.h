#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGamePizzaDough.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"

namespace Kiv::Pizza {

class KPGameController;

// The pizza that travels through the game. It takes the dough colour and the chosen shape as they are
// chosen. On the shaping page every shaping touch presses the ball of dough a little flatter while the
// shaped pizza (body, sauce area, front rim of the chosen shape) fades in; after makeShapeCount + 1
// touches the shape is complete.
class KPGamePizza : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGamePizza, Food::KivFoodGameObjectBase)

    static constexpr std::string_view MainSuffix = "main";
    static constexpr std::string_view FrontSuffix = "front";
    static constexpr std::string_view CheeseSuffix = "cheese";
    static constexpr std::string_view SauceSuffix = "sauce";

    Zorvel::Generic::ZObservable<bool> IsMakeShapeDone{false};
    // Body and sauce area are tinted with the dough colour.
    Platform::SpriteRenderer* srMain = nullptr;
    Platform::SpriteRenderer* srSauce = nullptr;
    Platform::SpriteRenderer* srFront = nullptr;
    KPGamePizzaDough* dough = nullptr;
    // Holds "<shape>_main", "<shape>_sauce", "<shape>_front" and "<shape>_cheese" for every shape.
    std::string resourceShapePath;
    int makeShapeCount = 10;
    float deltaScaleDoughShape = 0.05f;
    std::string sfxDoneMakeShape;

    static void Fields(Platform::FieldList<KPGamePizza>& f) {
        f.Add("srMain", &KPGamePizza::srMain);
        f.Add("srSauce", &KPGamePizza::srSauce);
        f.Add("srFront", &KPGamePizza::srFront);
        f.Add("dough", &KPGamePizza::dough);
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

    const std::string& ShapeId() const { return _shapeId; }
    int CurShapeCount() const { return _curShapeCount; }

private:
    void LoadShapeSprites();
    void SetShapeAlpha(float alpha);
    void SetDoughColor(Platform::Color color);

    KPGameController* _controller = nullptr;
    std::string _shapeId;
    int _curShapeCount = 0;
    bool _isFirstTap = false;
};

}  // namespace Kiv::Pizza
