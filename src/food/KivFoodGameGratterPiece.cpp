/*
 * Places a grated piece and fades it in. Init makes it transparent and calls Show, which fills
 * _tw; Update then runs the fade until its end empties _tw again.
 */
#include "food/KivFoodGameGratterPiece.h"

#include "engine/TransformExt.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameGratterPiece::Init(KivFoodGameGratterTarget*, Platform::Vec2 pos) {
    if (sr) {
        sr->color.a = 0;
        Zorvel::TransformExt::SetPos(sr->GetTransform(), pos);
    } else {
        Platform::Log::ErrorOnce("grated piece " + Object().Path() + ": no sprite renderer (sr) to show");
        Zorvel::TransformExt::SetPos(GetTransform(), pos);
    }
    Show(false);
}

void KivFoodGameGratterPiece::Show(bool isForce) {
    Object().SetActive(true);
    // The fade writes to sr, so a piece without a renderer is activated but gets no fade.
    if (isForce || !sr) return;
    _tw.emplace(0.f, 1.f, durationShow);
    _tw->OnLerp += [this](float a) { sr->color.a = a; };
    _tw->OnDone += [this] { _tw.reset(); };
}

void KivFoodGameGratterPiece::Update(float dt) {
    if (_tw) _tw->Run(dt);
}

}  // namespace Kiv::Food
