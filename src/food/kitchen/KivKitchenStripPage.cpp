/*
 * Turns a tap on a strip item into a picture flying to its landing place. The strip raises the
 * tapped item, its id picks the sprite, and one choice object is reused to show it. The id is
 * recorded and the page finished only when the flight ends, not at the tap.
 */
#include "food/kitchen/KivKitchenStripPage.h"

#include "food/kitchen/KivKitchenStripItem.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food::Kitchen {

namespace {

// A choice flies in 0.6 s on a curve that rises 3 units, and lands with a pulse.
constexpr float FlyDuration = 0.6f;
constexpr Platform::Vec2 FlyBend{0, 3};
// The swipe hint runs 4 units up the strip, bent a little to the right.
constexpr float HintLength = 4;
constexpr Platform::Vec2 HintBend{1, 0};

}  // namespace

void KivKitchenStripPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!strip) Platform::Log::ErrorOnce("strip page " + Object().Path() + " has no strip");
    if (!choice || !choice->GetComponent<Platform::SpriteRenderer>())
        Platform::Log::ErrorOnce("strip page " + Object().Path() + " has no choice with a sprite renderer");
    if (strip) strip->OnTapItem += [this](KivKitchenStripItem& item) { Choose(item); };
    // Hidden until the first pick, since it has no chosen picture to show yet.
    if (choice) choice->Object().SetActive(false);
}

void KivKitchenStripPage::OnShow() {
    KivKitchenPage::OnShow();
    Hint();
}

void KivKitchenStripPage::Hint() {
    if (!strip) return;
    Platform::Vec2 centre = strip->GetTransform().Position().XY();
    // Half the length to each side of the middle: a strip at y 1 gives a path from y -1 to y 3.
    MoveFinger(centre - Platform::Vec2(0, HintLength / 2), centre + Platform::Vec2(0, HintLength / 2),
               HintBend);
}

void KivKitchenStripPage::Choose(KivKitchenStripItem& item) {
    auto* sr = choice ? choice->GetComponent<Platform::SpriteRenderer>() : nullptr;
    Platform::Runtime* world = WorldOrCurrent();
    if (!sr || !world) return;
    std::string error;
    auto sprite = Platform::Sprite::LoadAsset(world->Assets(), choiceFolder + "/" + item.id, error);
    // Checked before the sound and the sprite swap, so a missing picture leaves the previous
    // choice in view.
    if (!sprite) {
        Platform::Log::ErrorOnce("strip page " + Object().Path() + " has no picture \"" + choiceFolder + "/" +
                                 item.id + "\"");
        return;
    }
    PlaySound(sfxChoose);
    sr->sprite = std::move(sprite);
    choice->Object().SetActive(true);
    // The id is copied into the callback, so the landing does not need the item any more.
    KivFoodGameObjectBase::MoveData fly(FlyDuration, [this, id = item.id] {
        _chosen = id;
        PlaySound(sfxLand);
        Finish(choice->InitPos());
    });
    fly.ControlPoint = FlyBend;
    fly.ShouldPulseOnEnd = true;
    // The start is given relative to the landing place: an item at (3, -5) with InitPos (0, 1)
    // gives (3, -6).
    choice->MoveToInitPos(item.GetTransform().Position().XY() - choice->InitPos(), fly);
}

}  // namespace Kiv::Food::Kitchen
