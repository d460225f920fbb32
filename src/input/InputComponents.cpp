#include "input/InputComponents.h"

#include "input/KivBtnBase.h"
#include "input/ZDraggable.h"
#include "input/ZParticlePlayer.h"
#include "input/ZRTTouchListenerBase.h"
#include "input/ZTappableSpriteRenderer.h"
#include "input/ZTappableUI.h"
#include "input/ZTouchSurface.h"
#include "tween/TweenComponents.h"

namespace Zorvel {

void RegisterInputComponents(Platform::ComponentRegistry& registry) {
    // The layers this one stands on first, so one call registers every type its scenes can use.
    Zorvel::Tween::RegisterTweenComponents(registry);
    registry.Add<TwoDee::ZTappableSpriteRenderer>();
    registry.Add<UI::ZTappableUI>();
    registry.Add<Kiv::KivBtnBase>();
    registry.Add<TwoDee::ZDraggable>();
    registry.Add<UI::ZTouchSurface>();
    registry.Add<UI::ZRTTouchListenerBase>();
    registry.Add<TwoDee::ZParticlePlayer>();
}

}  // namespace Zorvel
