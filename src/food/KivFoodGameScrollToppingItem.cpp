/*
 * Keeps one topping's thumbnail, its variants and its pulse. InitItem must run first, as it stores
 * the renderer, the variants and the resting scale; Respawn then steps the variant and starts a
 * pulse that UpdateItem advances and drops once finished.
 */
#include "food/KivFoodGameScrollToppingItem.h"

#include "engine/TransformExt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

void KivFoodGameScrollToppingItem::InitItem(const std::shared_ptr<Platform::Sprite>& thumb,
                                            const std::vector<std::shared_ptr<Platform::Sprite>>& contents) {
    _renderer = GetComponent<Platform::SpriteRenderer>();
    if (_renderer) _renderer->sprite = thumb;
    _contents = contents;
    _restScale = GetTransform().LocalScale().XY();
}

std::shared_ptr<Platform::Sprite> KivFoodGameScrollToppingItem::SpriteImg() const {
    if (_contents.empty()) return nullptr;
    return _contents[static_cast<std::size_t>(_curContentIdx)];
}

void KivFoodGameScrollToppingItem::Respawn() {
    // Wraps round: with three variants the index goes 0, 1, 2, 0.
    if (!_contents.empty()) _curContentIdx = (_curContentIdx + 1) % static_cast<int>(_contents.size());
    Object().SetActive(true);
    _pulseDone = false;
    _tw.emplace(Zorvel::Tween::ZTweenFactory::Pulse());
    _tw->OnLerp += [this](Platform::Vec2 s) {
        // Scaled from the resting size rather than the current one, so a pulse restarted midway
        // does not add up.
        Zorvel::TransformExt::Scale(GetTransform(), Platform::Vec2(_restScale.x * s.x, _restScale.y * s.y));
    };
    _tw->OnDone += [this] { _pulseDone = true; };
}

void KivFoodGameScrollToppingItem::UpdateItem(float dt) {
    if (!_tw) return;
    _tw->Update(dt);
    if (_pulseDone) _tw.reset();
}

}  // namespace Kiv::Food
