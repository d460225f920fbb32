#pragma once

#include <string>

#include "food/IGameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Kiv::Food {

// A background picture chosen by the food the player picked: the sprite resourcePrefix + "/" + the food
// system's SelectedFood, put into `sr` when the game starts.
class KivFoodGameBg final : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGameBg, Platform::Component)

    std::string resourcePrefix;
    Platform::SpriteRenderer* sr = nullptr;

    static void Fields(Platform::FieldList<KivFoodGameBg>& f) {
        f.Add("resourcePrefix", &KivFoodGameBg::resourcePrefix);
        f.Add("sr", &KivFoodGameBg::sr);
    }

    void Show(bool flag);
    void PreInitGameObject(KivFoodGameController&) override {}
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}
};

}  // namespace Kiv::Food
