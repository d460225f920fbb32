/*
 * Turns brush positions into sauce stamps. Each point passes through IsRefused first, and only an
 * accepted one gets a renderer from NextStamp and is recorded. _stamped and _brushes grow
 * together, one entry per stamp, and are never emptied here, so the spacing and the limit hold
 * across strokes.
 */
#include "pizza/KPGamePizzaSauce.h"

#include "engine/SceneObjectExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGamePizzaSauce::InitGameObject(Food::KivFoodGameController& gc) {
    _gc = gc.As<KPGameController>();
    if (!templateBrush || !spriteMask || !srMask || !srBounds)
        Platform::Log::ErrorOnce(
            "pizza sauce " + Object().Path() +
            " needs its spriteMask, srMask, srBounds and templateBrush to be painted on");
    if (templateBrush) templateBrush->Object().SetActive(false);
    if (!_gc) return;
    _color = _gc->SelectedSauceColor.Value();
    // A new colour affects later stamps only; those already painted keep theirs.
    _gc->SelectedSauceColor.Subscribe([this](Platform::Color c) { _color = c; });
}

void KPGamePizzaSauce::PrepareTexture(const std::shared_ptr<Platform::Sprite>&) {
    if (spriteMask && srMask) spriteMask->sprite = srMask->sprite;
}

bool KPGamePizzaSauce::Paint(Platform::Vec2 worldPos) {
    return TryStamp(worldPos);
}

bool KPGamePizzaSauce::TryStamp(Platform::Vec2 worldPos) {
    if (!templateBrush || IsRefused(worldPos)) return false;
    Platform::SpriteRenderer* stamp = NextStamp();
    if (!stamp) return false;
    _stamped.push_back(worldPos);
    stamp->Object().SetActive(true);
    Zorvel::SpriteRendererExtensions::SetColor(*stamp, _color);
    Zorvel::SpriteRendererExtensions::SetPos(*stamp, worldPos);
    // Added only after NextStamp has run, since an empty list is what tells it to hand out the
    // template.
    _brushes.push_back(stamp);
    _hasPainted = true;
    _lastPaintPos = worldPos;
    return true;
}

// The distance must be below 0.5 to refuse: after a stamp at x = 0, a point at 0.4 on the same
// line is refused and one at exactly 0.5 passes. PaintEnd lifts only the check against the last
// point; the loop over all stamps still applies to the next stroke. Without srBounds every point
// is refused.
bool KPGamePizzaSauce::IsRefused(Platform::Vec2 worldPos) const {
    if (static_cast<int>(_brushes.size()) >= maxBrushCount) return true;
    if (_hasPainted && Platform::Vec2::Distance(worldPos, _lastPaintPos) < StampSpacing) return true;
    for (Platform::Vec2 p : _stamped)
        if (Platform::Vec2::Distance(p, worldPos) < StampSpacing) return true;
    return !srBounds || !Zorvel::SpriteRendererExtensions::Contains(*srBounds, worldPos);
}

// Only the very first stamp is the template itself: taking it again for a later stroke would move a
// stamp already painted, leaving a hole that the spacing rule never lets be painted again.
Platform::SpriteRenderer* KPGamePizzaSauce::NextStamp() {
    if (_brushes.empty()) return templateBrush;
    // The clone gets the template's parent, so it lies beside the first stamp in the scene.
    return Zorvel::SceneObjectExt::Clone<Platform::SpriteRenderer>(templateBrush->Object(),
                                                                   templateBrush->Object().Parent());
}

}  // namespace Kiv::Pizza
