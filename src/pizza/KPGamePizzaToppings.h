#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/RangeData.h"
#include "engine/ZObservable.h"
#include "engine/ZResourcesCache.h"
#include "food/IGameObject.h"
#include "pizza/KPSpriteArea.h"
#include "platform/events/PointerHandlers.h"
#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv::Pizza {

class KPGameController;

// The topping pieces on the pizza: a tap on its hit area puts a piece of the chosen topping there, at a
// random angle, above every piece before it. A topping's pictures are used in turn, from the first again
// whenever it is chosen anew; a topping with no pictures of its own in the catalogue is drawn by its id.
// Once maxToppingCount pieces lie on the pizza HasExceedLimit turns true and taps place nothing more.
// With srArea, taps off that renderer's picture (the pizza's body) place nothing, so a shaped pizza takes
// toppings on itself only, not on the table between its points.
class KPGamePizzaToppings : public Platform::Component,
                            public Food::IGameObject,
                            public Platform::IPointerClickHandler {
    PLATFORM_COMPONENT(KPGamePizzaToppings, Platform::Component)

    // With the sprite name of each piece placed.
    CallbackList<std::string> OnAdded;
    Zorvel::Generic::ZObservable<bool> HasExceedLimit{false};

    // Holds a picture for every topping id without variants and for every variant name.
    std::string resourcePath;
    // The first piece; later pieces are clones of it beside it.
    Platform::SpriteRenderer* itemTemplate = nullptr;
    std::string sfxAdded;
    std::string particleAdded;
    int maxToppingCount = 100;
    // Degrees.
    Zorvel::RangeData rangeRotation{0, 360};
    // Where pieces may lie; none: anywhere on the hit area.
    Platform::SpriteRenderer* srArea = nullptr;

    static void Fields(Platform::FieldList<KPGamePizzaToppings>& f) {
        f.Add("resourcePath", &KPGamePizzaToppings::resourcePath);
        f.Add("itemTemplate", &KPGamePizzaToppings::itemTemplate);
        f.Add("sfxAdded", &KPGamePizzaToppings::sfxAdded);
        f.Add("particleAdded", &KPGamePizzaToppings::particleAdded);
        f.Add("maxToppingCount", &KPGamePizzaToppings::maxToppingCount);
        f.Add("rangeRotation", &KPGamePizzaToppings::rangeRotation);
        f.Add("srArea", &KPGamePizzaToppings::srArea);
    }

    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool flag) { _isDisabled = flag; }

    void PreInitGameObject(Food::KivFoodGameController&) override {}
    void InitGameObject(Food::KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}
    void OnPointerClick(const Platform::PointerEventData& eventData) override;

    // Places a piece of the chosen topping at a world point; whether one was placed.
    bool Place(Platform::Vec2 worldPos);
    // No more pieces, and every piece is drawn only outside masks (the bites).
    void SetBiteable();

    const std::vector<Platform::SpriteRenderer*>& Items() const { return _items; }

private:
    std::string NextName();
    Platform::SpriteRenderer* NextPiece();

    KPGameController* _gc = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    Zorvel::ZResourcesCache<Platform::Sprite> _resourceCache;
    std::string _curToppingId;
    std::vector<Platform::SpriteRenderer*> _items;
    int _lastSortOrder = 0;
    int _curToppingIdx = 0;
    bool _isDisabled = false;
    KPSpriteArea _area;
};

}  // namespace Kiv::Pizza
