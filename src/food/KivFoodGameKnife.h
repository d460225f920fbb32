#pragma once

#include <functional>
#include <string>

#include "engine/ZObservable.h"
#include "food/KivFoodGameDraggable.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// A knife that the finger drags and lets go. Told to chop, it flies to the slice, cuts one unit straight
// down and stays disabled: whoever asked re-enables it once the slice has fallen away. A chop asked for
// while one is under way is refused.
class KivFoodGameKnife : public KivFoodGameDraggable {
    PLATFORM_COMPONENT(KivFoodGameKnife, KivFoodGameDraggable)

    static void Fields(Platform::FieldList<KivFoodGameKnife>& f) {
        f.Add("sideRenderer", &KivFoodGameKnife::sideRenderer);
        f.Add("topRenderer", &KivFoodGameKnife::topRenderer);
        f.Add("sfxChopStart", &KivFoodGameKnife::sfxChopStart);
        f.Add("sfxChopDone", &KivFoodGameKnife::sfxChopDone);
    }

    struct ChopOptions {
        std::function<void()> OnStart;  // the knife has arrived and begins to cut
        std::function<void()> OnDone;   // the cut is through
    };

    // The cut: one unit down in half a second.
    static constexpr float CutDepth = 1;
    static constexpr float CutDuration = 0.5f;

    Zorvel::Generic::ZObservable<bool> IsChopping{false};
    Platform::SpriteRenderer* sideRenderer = nullptr;
    Platform::SpriteRenderer* topRenderer = nullptr;
    std::string sfxChopStart;
    std::string sfxChopDone;

    KivFoodGameKnife& SetDisabled(bool flag);
    KivFoodGameKnife& ShowTop();
    KivFoodGameKnife& ShowSide();
    // False when a chop is already under way.
    bool Chop(Platform::Vec2 pos, float duration, ChopOptions options = {});

private:
    void Cut(const ChopOptions& options);
};

}  // namespace Kiv::Food
