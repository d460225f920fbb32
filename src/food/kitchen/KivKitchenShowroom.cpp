#include "food/kitchen/KivKitchenShowroom.h"

#include "engine/ISceneStarter.h"
#include "engine/ZEngine.h"
#include "food/KivFoodSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "ui/KivHudTutorFinger.h"

namespace Kiv::Food::Kitchen {

namespace {

// The way on rocks 5 degrees each way for 0.3 s, once a second; the finger takes 0.8 s to reach it and
// then pulses, 0.5 s a swing after a rest of 1.5 s.
constexpr float ShakeDuration = 0.3f;
constexpr float ShakeRotation = 5;
constexpr float ShakeDelay = 1;
constexpr float PointDuration = 0.8f;
constexpr float PulseSwing = 0.5f;
constexpr float PulseRest = 1.5f;

}  // namespace

void KivKitchenShowroom::InitSceneController(Zorvel::Core::ISceneStarter& sceneStarter) {
    // A game that offers several foods chooses one before its game scene starts.
    if (auto* system =
            sceneStarter.Engine() ? sceneStarter.Engine()->GetSystem<KivFoodSystem>(false) : nullptr)
        system->SetSelectedFood(food);
    KivFoodGameController::InitSceneController(sceneStarter);
}

void KivKitchenShowroom::NextPage() {
    if (btnNext) btnNext->RemoveTapListenersAndHide();
    KivFoodGameController::NextPage();
}

void KivKitchenShowroom::OfferNext(Platform::Vec2 from) {
    KivFoodGameButton* button = WayOn();
    if (!button || button->IsMoving() || button->Object().IsActiveSelf()) return;
    if (IsOnLastPage()) {
        button->ShowThenOnTap([this] {
            btnReplay->RemoveTapListeners();
            Platform::Runtime* world = WorldOrCurrent();
            ToScene(world ? world->ActiveSceneName() : std::string("Kitchen"));
        });
    } else {
        button->ShowThenOnTap([this] { NextPage(); });
    }
    button->ShakeInfinitely(ShakeDuration, ShakeRotation, ShakeDelay);
    PointAt(from, *button);
}

void KivKitchenShowroom::PointAt(Platform::Vec2 from, const KivFoodGameButton& button) {
    if (!tutorFinger) return;
    KivHudTutorFinger::MoveData data(PointDuration,
                                     [this] { tutorFinger->Pulse(-1, PulseSwing, PulseRest); });
    data.IsFadeOut = false;
    tutorFinger->Move(from, RestingPointOf(button) + buttonPointOffset, data);
}

Platform::Vec2 KivKitchenShowroom::RestingPointOf(const KivFoodGameButton& button) const {
    const auto* rt = dynamic_cast<const Platform::RectTransform*>(&button.GetTransform());
    const Platform::Camera* camera = renderCamera ? renderCamera : Platform::Camera::Main();
    if (!rt || !camera) return button.GetTransform().Position().XY();
    // The canvas scales the button's own units to screen pixels.
    const Platform::Rect onScreen = rt->WorldRect();
    const float pixelsPerUnit = rt->Size().x > 0 ? onScreen.width / rt->Size().x : 1;
    Platform::Vec2 screen = onScreen.Center() + (button.showPos - rt->anchoredPosition) * pixelsPerUnit;
    return camera->ScreenToWorldPoint({screen, 0}).XY();
}

}  // namespace Kiv::Food::Kitchen
