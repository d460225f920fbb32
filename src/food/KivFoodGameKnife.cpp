/*
 * Runs a chop as two chained moves: the flight to the slice, whose end callback starts the
 * straight cut. IsChopping spans both and turns away a second request; the sprite switches skip a
 * missing renderer.
 */
#include "food/KivFoodGameKnife.h"

#include "audio/ZSfxManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

KivFoodGameKnife& KivFoodGameKnife::SetDisabled(bool flag) {
    KivFoodGameDraggable::SetDisabled(flag);
    return *this;
}

KivFoodGameKnife& KivFoodGameKnife::ShowTop() {
    if (topRenderer) topRenderer->Object().SetActive(true);
    if (sideRenderer) sideRenderer->Object().SetActive(false);
    return *this;
}

KivFoodGameKnife& KivFoodGameKnife::ShowSide() {
    if (topRenderer) topRenderer->Object().SetActive(false);
    if (sideRenderer) sideRenderer->Object().SetActive(true);
    return *this;
}

bool KivFoodGameKnife::Chop(Platform::Vec2 pos, float duration, ChopOptions options) {
    if (IsChopping.Value()) return false;
    IsChopping.Next(true);
    SetDisabled(true);
    Move(pos, MoveData(duration, [this, options] { Cut(options); }));
    return true;
}

void KivFoodGameKnife::Cut(const ChopOptions& options) {
    if (_sfx) _sfx->PlaySound(sfxChopStart);
    if (options.OnStart) options.OnStart();
    MoveData down(CutDuration, [this, options] {
        // Runs while IsChopping is still true, so a Chop asked for from OnDone is refused.
        if (options.OnDone) options.OnDone();
        IsChopping.Next(false);
        if (_sfx) _sfx->PlaySound(sfxChopDone);
    });
    // The default offset {1, 2} would bend the path; zero keeps the control point on the vertical
    // line.
    down.ControlPoint = {0, 0};
    Move(GetTransform().Position().XY() - Platform::Vec2(0, CutDepth), std::move(down));
}

}  // namespace Kiv::Food
