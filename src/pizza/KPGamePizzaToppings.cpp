/*
 * Turns a tap into a topping piece: the screen point becomes a world point, Place checks whether a
 * piece may go there, NextName picks the picture and NextPiece supplies the renderer.
 * InitGameObject comes first, as it hides the template and listens for the chosen topping; until
 * an id arrives Place refuses. The list of placed pieces is shared state: its size is held against
 * maxToppingCount and tells NextPiece whether the template is still free.
 */
#include "pizza/KPGamePizzaToppings.h"

#include "audio/ZSfxManager.h"
#include "engine/SceneObjectExt.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGamePizzaToppings::InitGameObject(Food::KivFoodGameController& gc) {
    _gc = gc.As<KPGameController>();
    _sfx = gc.Sfx();
    _particlePool = gc.ParticlePool();
    if (!itemTemplate) {
        Platform::Log::ErrorOnce("pizza toppings " + Object().Path() +
                                 ": no itemTemplate to place pieces with");
    } else {
        // Clones count up from the template's own order: from 5, the first clone gets 6 and the
        // next 7.
        _lastSortOrder = itemTemplate->sortingOrder;
        itemTemplate->Object().SetActive(false);
    }
    if (!_gc) return;
    _gc->SelectedTopping.Subscribe([this](const std::string& id) {
        // The index belongs to the previous topping's pictures, so a new choice starts at 0.
        _curToppingIdx = 0;
        _curToppingId = id;
    });
}

void KPGamePizzaToppings::OnPointerClick(const Platform::PointerEventData& eventData) {
    const Platform::Camera* camera = _gc && _gc->renderCamera ? _gc->renderCamera : Platform::Camera::Main();
    if (camera) Place(camera->ScreenToWorldPoint({eventData.position, 0}).XY());
}

bool KPGamePizzaToppings::Place(Platform::Vec2 worldPos) {
    if (HasExceedLimit.Value() || _isDisabled || _curToppingId.empty() || !itemTemplate) return false;
    if (srArea && !_area.Contains(*srArea, worldPos)) return false;
    std::string name = NextName();
    auto sprite = _resourceCache.CombinePathAndLoad(resourcePath, name);
    if (!sprite)
        Platform::Log::ErrorOnce("pizza toppings " + Object().Path() + ": no picture \"" + resourcePath +
                                 "/" + name + "\"");
    Platform::SpriteRenderer* piece = NextPiece();
    if (!piece) return false;
    piece->sprite = sprite;
    piece->Object().SetActive(true);
    Zorvel::SpriteRendererExtensions::SetPos(*piece, worldPos);
    Zorvel::SpriteRendererExtensions::SetRotation(*piece, rangeRotation.GetRand());
    // Added only after NextPiece has run, because an empty list is what makes it hand out the
    // template.
    _items.push_back(piece);
    if (_sfx) _sfx->PlaySound(sfxAdded);
    if (_particlePool) _particlePool->Activate(particleAdded, {worldPos, 0});
    OnAdded.Raise(name);
    // Tested after the piece is added: with a maximum of 3 the third piece is still placed and
    // turns this true, and the fourth is refused.
    if (static_cast<int>(_items.size()) >= maxToppingCount) HasExceedLimit.Next(true);
    return true;
}

// The chosen topping's pictures in turn. A catalogue record with no pictures counts as no record: the
// topping is drawn by its own id, rather than from an empty list.
std::string KPGamePizzaToppings::NextName() {
    std::vector<std::string> options =
        _gc ? _gc->GetToppingOptions(_curToppingId) : std::vector<std::string>{};
    if (options.empty()) options.push_back(_curToppingId);
    // With two pictures the index runs 0, 1, 0. The range check guards the lookup below if the
    // list is shorter than the stored index expects.
    if (_curToppingIdx < 0 || _curToppingIdx >= static_cast<int>(options.size())) _curToppingIdx = 0;
    std::string name = options[static_cast<std::size_t>(_curToppingIdx)];
    _curToppingIdx = (_curToppingIdx + 1) % static_cast<int>(options.size());
    return name;
}

// The template is the first piece; each later one is a clone drawn above all before it.
Platform::SpriteRenderer* KPGamePizzaToppings::NextPiece() {
    if (_items.empty()) return itemTemplate;
    auto* piece = Zorvel::SceneObjectExt::Clone<Platform::SpriteRenderer>(itemTemplate->Object(),
                                                                          itemTemplate->Object().Parent());
    if (piece) piece->sortingOrder = ++_lastSortOrder;
    return piece;
}

void KPGamePizzaToppings::SetBiteable() {
    // A piece placed later would miss the mask setting made below, so placing is turned off as
    // well.
    _isDisabled = true;
    for (Platform::SpriteRenderer* piece : _items)
        piece->maskInteraction = Platform::SpriteMaskInteraction::VisibleOutsideMask;
}

}  // namespace Kiv::Pizza
