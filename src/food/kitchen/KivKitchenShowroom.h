#pragma once

#include <string>

#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameController.h"

namespace Kiv::Food::Kitchen {

// The controller of the kitchen showroom, a scene of the food-game framework alone where each tool can
// be tried on a page of its own. A page whose work is done offers the way on: the next button slides
// in and rocks, and the finger glides to it and rests there, pulsing. On the last page the replay
// button takes its place and opens the kitchen afresh.
class KivKitchenShowroom : public KivFoodGameController {
    PLATFORM_COMPONENT(KivKitchenShowroom, KivFoodGameController)

    KivFoodGameButton* btnNext = nullptr;
    KivFoodGameButton* btnReplay = nullptr;
    // The food whose pictures the showroom's backgrounds show.
    std::string food = "kitchen";
    // Where the fingertip rests from a button's middle (world units): off its lower left edge, so that
    // the hand, drawn under the UI, stays in sight.
    Platform::Vec2 buttonPointOffset{-1.4f, -1.2f};

    static void Fields(Platform::FieldList<KivKitchenShowroom>& f) {
        f.Add("btnNext", &KivKitchenShowroom::btnNext);
        f.Add("btnReplay", &KivKitchenShowroom::btnReplay);
        f.Add("food", &KivKitchenShowroom::food);
        f.Add("buttonPointOffset", &KivKitchenShowroom::buttonPointOffset);
    }

    void InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) override;
    void NextPage() override;

    // The page's work is done: offer the next page (or a replay on the last), hinting from `from`.
    void OfferNext(Platform::Vec2 from);
    bool IsOnLastPage() const { return CurPage() + 1 >= static_cast<int>(Pages().size()); }
    // The button that leads on from the current page.
    KivFoodGameButton* WayOn() const { return IsOnLastPage() ? btnReplay : btnNext; }

    // The finger glides from `from` to where the button comes to rest, stays and pulses there.
    void PointAt(Platform::Vec2 from, const KivFoodGameButton& button);
    // The world point over which the button rests once shown (its canvas lies over the screen).
    Platform::Vec2 RestingPointOf(const KivFoodGameButton& button) const;
};

}  // namespace Kiv::Food::Kitchen
