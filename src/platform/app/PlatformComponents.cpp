/*
 * Adds the runtime's own component types to the caller's registry, one Add for each, and keeps no
 * state. A new type needs its header above and an Add line in the function before this call makes
 * it known to scene files.
 */
#include "platform/app/PlatformComponents.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/events/BoxCollider2D.h"
#include "platform/events/CircleCollider2D.h"
#include "platform/events/EventTrigger.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/Text.h"

namespace Platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<Transform>();
    registry.Add<RectTransform>();
    registry.Add<SpriteRenderer>();
    registry.Add<SpriteMask>();
    registry.Add<SortingGroup>();
    registry.Add<Camera>();
    registry.Add<Canvas>();
    registry.Add<CanvasGroup>();
    registry.Add<Image>();
    registry.Add<Text>();
    registry.Add<RowLayout>();
    registry.Add<BoxCollider2D>();
    registry.Add<CircleCollider2D>();
    registry.Add<EventTrigger>();
    registry.Add<Button>();
    registry.Add<AudioSource>();
    registry.Add<ParticleEffect>();
    // AnimationEventReceiver has no entry beside it: it is an abstract interface that components
    // implement to take clip events, not a type that could be created by itself.
    registry.Add<Animator>();
}

}  // namespace Platform
