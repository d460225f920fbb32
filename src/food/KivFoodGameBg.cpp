/*
 * Swaps the sprite of a scene renderer once, at initialisation, for the one that matches the
 * selected food. Each failure leaves through an early return before the renderer is touched.
 */
#include "food/KivFoodGameBg.h"

#include "food/KivFoodGameController.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameBg::Show(bool flag) {
    Object().SetActive(flag);
}

// A missing renderer or picture is the scene's mistake: said once, and the background keeps what it had.
void KivFoodGameBg::InitGameObject(KivFoodGameController& gc) {
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    // With the prefix "bg" and the food "soup" this gives "bg/soup". With no food it gives "bg/",
    // which is not loaded and serves only the message below.
    const std::string path = resourcePrefix + "/" + food;
    Platform::Runtime* world = WorldOrCurrent();
    if (!sr || !world) {
        Platform::Log::ErrorOnce("food background " + Object().Path() + " has no sprite renderer (sr)");
        return;
    }
    std::string error;
    std::shared_ptr<Platform::Sprite> sprite =
        food.empty() ? nullptr : Platform::Sprite::LoadAsset(world->Assets(), path, error);
    if (!sprite) {
        Platform::Log::ErrorOnce("food background " + Object().Path() + " has no picture \"" + path + "\"" +
                                 (food.empty() ? ": no food was chosen" : ""));
        return;
    }
    sr->sprite = std::move(sprite);
}

}  // namespace Kiv::Food
