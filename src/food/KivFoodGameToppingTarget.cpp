/*
 * Keeps the pieces lying on the food and a pool of used ones. TryAddTopping checks the outline,
 * takes a piece from the pool or clones the template, and spawns it. A piece that is thrown away
 * stays in the list while UpdateGameObject advances its flight, then comes back through OnTrashed
 * into the pool. InitGameObject must run first, since no topping is accepted until it has set
 * _isUsable.
 */
#include "food/KivFoodGameToppingTarget.h"

#include <algorithm>

#include "audio/ZSfxManager.h"
#include "engine/SceneObjectExt.h"
#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

void KivFoodGameToppingTarget::InitGameObject(KivFoodGameController& gc) {
    GameController = &gc;
    _sfx = gc.Sfx();
    _sfxIds = Zorvel::Generic::ZPickableList<std::string>(addToppingSfxs);
    OnStartTrash += [this](KivFoodGameToppingTargetItem*) { PlaySound(sfxTrash); };
    const std::string path = Object().Path();
    if (boundRenderers.empty())
        Platform::Log::ErrorOnce("topping target " + path +
                                 ": no outline (boundRenderers): it takes no topping");
    if (!templateItem)
        Platform::Log::ErrorOnce("topping target " + path + ": no templateItem: it takes no topping");
    if (!trashPos)
        Platform::Log::ErrorOnce("topping target " + path + ": no trashPos: pieces fly off in place");
    // A missing trashPos does not count here, because TrashY has a fallback.
    _isUsable = !boundRenderers.empty() && templateItem;
}

void KivFoodGameToppingTarget::UpdateGameObject(float dt) {
    // A piece that lands hands itself back, which changes the list.
    std::vector<KivFoodGameToppingTargetItem*> items = _items;
    for (auto* item : items) item->UpdateFlight(dt);
}

bool KivFoodGameToppingTarget::IsInside(Platform::Vec2 pos) const {
    return std::any_of(boundRenderers.begin(), boundRenderers.end(),
                       [pos](const Platform::SpriteRenderer* r) {
                           if (!r) return false;
                           const Platform::Bounds b = r->Bounds();
                           // The point borrows the outline's own centre z, so only x and y decide.
                           return b.Contains({pos, b.center.z});
                       });
}

// Without a trashPos the flight ends at the height of the target itself.
float KivFoodGameToppingTarget::TrashY() const {
    return trashPos ? trashPos->Position().y : GetTransform().Position().y;
}

void KivFoodGameToppingTarget::PlaySound(const std::string& id) const {
    if (_sfx && !id.empty()) _sfx->PlaySound(id);
}

bool KivFoodGameToppingTarget::TryAddTopping(const Platform::SpriteRenderer& topping, float rotation) {
    return TryAddTopping(topping.sprite, topping.GetTransform().Position().XY(), rotation);
}

bool KivFoodGameToppingTarget::TryAddTopping(const std::shared_ptr<Platform::Sprite>& sprite,
                                             Platform::Vec2 pos, float rotation) {
    if (!_isUsable || !IsInside(pos)) return false;
    KivFoodGameToppingTargetItem* item = TakeItem();
    // Nothing has been played or listed yet, so a failed clone leaves the target as it was.
    if (!item) return false;
    PlaySound(_sfxIds.Next());
    // Listed before Spawn so that the count includes the new piece: with two pieces already there,
    // the third gets sorting order 3.
    _items.push_back(item);
    item->Spawn(sprite, pos, rotation, ItemCount());
    return true;
}

KivFoodGameToppingTargetItem* KivFoodGameToppingTarget::TakeItem() {
    if (!_pool.empty()) {
        // Taken from the front while OnTrashed adds at the back, so the piece that has waited
        // longest is reused first.
        auto* item = _pool.front();
        _pool.pop_front();
        return item;
    }
    auto* item =
        Zorvel::SceneObjectExt::Clone<KivFoodGameToppingTargetItem>(templateItem->Object(), &Object());
    if (!item) return nullptr;
    // Done only for a fresh clone. InitItem adds drag callbacks, so running it again on a pooled
    // piece would make each of them fire twice.
    item->InitItem(*this, GameController ? GameController->renderCamera : nullptr);
    return item;
}

void KivFoodGameToppingTarget::Activate(bool flag) {
    for (auto* item : _items) item->SetDraggable(flag);
}

void KivFoodGameToppingTarget::OnTrashed(KivFoodGameToppingTargetItem* item) {
    _items.erase(std::remove(_items.begin(), _items.end(), item), _items.end());
    _pool.push_back(item);
}

}  // namespace Kiv::Food
