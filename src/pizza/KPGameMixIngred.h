#pragma once

#include <string>

#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "pizza/KPGameMixBowl.h"
#include "platform/events/PointerHandlers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

// A basic ingredient beside the bowl (flour, water, ...). At the start of the game it comes in from off
// the table after its delay; once it has arrived a tap puts it into the bowl and it goes aside. A press
// shrinks it a little; a release beside it uses nothing and it stays to be tapped.
class KPGameMixIngred : public Food::KivFoodGameObjectBase,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler {
    PLATFORM_COMPONENT(KPGameMixIngred, Food::KivFoodGameObjectBase)

    Zorvel::Generic::ZObservable<bool> IsReady{false};
    // The in-bowl picture of the same id shows it in the bowl.
    std::string id;
    Platform::Transform* initPos = nullptr;
    Platform::Transform* donePos = nullptr;
    KPGameMixBowl* bowl = nullptr;
    float delayInit = 0;
    std::string particleInit;
    std::string sfxInit;

    static void Fields(Platform::FieldList<KPGameMixIngred>& f) {
        f.Add("id", &KPGameMixIngred::id);
        f.Add("initPos", &KPGameMixIngred::initPos);
        f.Add("donePos", &KPGameMixIngred::donePos);
        f.Add("bowl", &KPGameMixIngred::bowl);
        f.Add("delayInit", &KPGameMixIngred::delayInit);
        f.Add("particleInit", &KPGameMixIngred::particleInit);
        f.Add("sfxInit", &KPGameMixIngred::sfxInit);
    }

    bool CanTap() const { return !_isSelected && IsReady.Value(); }
    bool IsSelected() const { return _isSelected; }

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnPointerDown(const Platform::PointerEventData& ed) override;
    void OnPointerUp(const Platform::PointerEventData& ed) override;
    // Puts it into the bowl, once.
    void SetSelected();

private:
    void OnArrived();
    bool IsOver(const Platform::PointerEventData& ed) const;

    Platform::SpriteRenderer* _renderer = nullptr;
    bool _isSelected = false;
};

}  // namespace Kiv::Pizza
