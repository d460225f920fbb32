/*
 * Answers a tap with a pulse of the item's scale, which OnTap builds and UpdateItem advances until
 * OnDone removes it.
 */
#include "ui/KivWidgetsCarouselItem.h"

#include "engine/TransformExt.h"

namespace Kiv {

namespace {

// The bounce: up by a fifth of the size and back, twice.
constexpr float BounceScale = 0.2f;
constexpr int Bounces = 2;

}  // namespace

void KivWidgetsCarouselItem::OnTap() {
    Zorvel::Tween::ZTweenFactory::PulseOptions options;
    options.InitScale = {1, 1};
    options.ScaleDelta = BounceScale;
    options.TimeMultiplier = 2;
    options.Count = Bounces;
    // A tap during a bounce replaces it, and the new one again takes 1 as its resting scale, so
    // repeated taps do not add up.
    _twPulse.emplace(Zorvel::Tween::ZTweenFactory::Pulse(options));
    _twPulse->OnLerp.Add([this](Platform::Vec2 s) { Zorvel::TransformExt::Scale(GetTransform(), s); });
    _twPulse->OnDone.Add([this] { _twPulse.reset(); });
}

void KivWidgetsCarouselItem::UpdateItem(float dt) {
    KivHudCarouselItemBase::UpdateItem(dt);
    if (_twPulse) _twPulse->Update(dt);
}

}  // namespace Kiv
