#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ObservableTimer.h"
#include "food/KivFoodBtnRateUs.h"
#include "food/KivFoodGameButton.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGamePageBase.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPMoreGames.h"
#include "platform/scene/Transform.h"
#include "tween/InterpolationVec2.h"

namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv::Pizza {

class KPGameController;

// The last page. With no input from the player the peel fetches the pizza, the oven scrolls into view,
// the peel carries the pizza in, it bakes (smoke, the baked look), comes out and the oven scrolls away;
// the pizza slides to the front. Then the game is over, all at once: the finger invites a bite, the
// rate-us button slides in and keeps shaking, the end sound and confetti, the pizza can be bitten, the
// more-games panel, home and replay slide in. Leaving the scene stops the sequence where it is.
class KPGamePageBaking : public Food::KivFoodGamePageBase {
    PLATFORM_COMPONENT(KPGamePageBaking, Food::KivFoodGamePageBase)

    KPGamePizza* pizza = nullptr;
    // Its dough is the pizza.
    Food::KivFoodGameDoughPeel* paddle = nullptr;
    // Scrolls to bgGroupBakeY to bring the oven into view.
    Platform::Transform* bgGroup = nullptr;
    float bgGroupBakeY = -25;
    // How far the peel goes up into the oven.
    float paddleY = 7.5f;
    float durationBake = 5;
    std::string particleSmoke;
    std::string particleEnd = "confetti";
    std::string sfxBakeStart;
    std::string sfxBakeDone;
    std::string sfxEnd;
    Food::KivFoodBtnRateUs* btnRateUs = nullptr;
    Food::KivFoodGameButton* btnHome = nullptr;
    Food::KivFoodGameButton* btnReplay = nullptr;
    KPMoreGames* btnMoreGames = nullptr;

    static void Fields(Platform::FieldList<KPGamePageBaking>& f) {
        f.Add("pizza", &KPGamePageBaking::pizza);
        f.Add("paddle", &KPGamePageBaking::paddle);
        f.Add("bgGroup", &KPGamePageBaking::bgGroup);
        f.Add("bgGroupBakeY", &KPGamePageBaking::bgGroupBakeY);
        f.Add("paddleY", &KPGamePageBaking::paddleY);
        f.Add("durationBake", &KPGamePageBaking::durationBake);
        f.Add("particleSmoke", &KPGamePageBaking::particleSmoke);
        f.Add("particleEnd", &KPGamePageBaking::particleEnd);
        f.Add("sfxBakeStart", &KPGamePageBaking::sfxBakeStart);
        f.Add("sfxBakeDone", &KPGamePageBaking::sfxBakeDone);
        f.Add("sfxEnd", &KPGamePageBaking::sfxEnd);
        f.Add("btnRateUs", &KPGamePageBaking::btnRateUs);
        f.Add("btnHome", &KPGamePageBaking::btnHome);
        f.Add("btnReplay", &KPGamePageBaking::btnReplay);
        f.Add("btnMoreGames", &KPGamePageBaking::btnMoreGames);
    }

    // The steps of the bake, in order; End once the game is over.
    enum class Stage { Waiting, Paddling, OvenIn, PeelIn, Baking, OvenOut, PeelOut, Serving, End, Left };

    void InitGameObject(Food::KivFoodGameController& gc) override;
    void OnShow() override;
    void UpdateGameObject(float dt) override;

    Stage CurStage() const { return _stage; }
    bool IsMoving() const { return _twMove.has_value(); }
    bool IsDelaying() const { return _delay.has_value(); }

private:
    using Action = std::function<void()>;

    void Paddle();
    void OvenIn();
    void PeelIn();
    void Bake();
    void OvenOut();
    void PeelOut();
    void Serve();
    void End();
    void InviteBite();
    void InitLabels();
    void OnLeaveScene();

    void Move(Platform::Vec2 from, Platform::Vec2 to, float duration, std::function<void(Platform::Vec2)> cur,
              Action onDone);
    void MoveBgGroup(bool isIntoOven, Action onDone);
    void MovePaddle(bool isIntoOven, Action onDone);
    void Delay(float duration, Action onDone);
    // The next step, unless the scene is being left meanwhile.
    Action Then(void (KPGamePageBaking::*step)());
    void PlaySound(const std::string& id) const;

    KPGameController* _controller = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    std::optional<Zorvel::Tween::InterpolationVec2> _twMove;
    std::optional<Zorvel::Chrono::ObservableTimer> _delay;
    Stage _stage = Stage::Waiting;
};

}  // namespace Kiv::Pizza
