#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ZPickableList.h"
#include "food/IGameObject.h"
#include "food/KivFoodGameToppingTargetItem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv::Food {

// The food being decorated freely: a topping is accepted only inside the outline (the bounds of
// `boundRenderers`) and becomes a draggable piece above the earlier ones, with the next placing sound.
// A piece dragged off the outline flies up to the height of `trashPos` over `durationTrash` and is kept
// for reuse by the next placing.
class KivFoodGameToppingTarget : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGameToppingTarget, Platform::Component)

    static void Fields(Platform::FieldList<KivFoodGameToppingTarget>& f) {
        f.Add("boundRenderers", &KivFoodGameToppingTarget::boundRenderers);
        f.Add("templateItem", &KivFoodGameToppingTarget::templateItem);
        f.Add("trashPos", &KivFoodGameToppingTarget::trashPos);
        f.Add("durationTrash", &KivFoodGameToppingTarget::durationTrash);
        f.Add("sfxTrash", &KivFoodGameToppingTarget::sfxTrash);
        f.Add("sfxDragStart", &KivFoodGameToppingTarget::sfxDragStart);
        f.Add("sfxDragEnd", &KivFoodGameToppingTarget::sfxDragEnd);
        f.Add("addToppingSfxs", &KivFoodGameToppingTarget::addToppingSfxs);
    }

    CallbackList<KivFoodGameToppingTargetItem*> OnStartTrash;
    KivFoodGameController* GameController = nullptr;
    std::vector<Platform::SpriteRenderer*> boundRenderers;
    KivFoodGameToppingTargetItem* templateItem = nullptr;
    Platform::Transform* trashPos = nullptr;
    float durationTrash = 1;
    std::string sfxTrash;
    std::string sfxDragStart;
    std::string sfxDragEnd;
    std::vector<std::string> addToppingSfxs;

    int ItemCount() const { return static_cast<int>(_items.size()); }
    const std::vector<KivFoodGameToppingTargetItem*>& Items() const { return _items; }
    std::size_t PoolSize() const { return _pool.size(); }

    void PreInitGameObject(KivFoodGameController&) override {}
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    bool TryAddTopping(const Platform::SpriteRenderer& topping, float rotation = 0);
    bool TryAddTopping(const std::shared_ptr<Platform::Sprite>& sprite, Platform::Vec2 pos,
                       float rotation = 0);
    // Lets the pieces be picked up, or not.
    void Activate(bool flag);
    void OnTrashed(KivFoodGameToppingTargetItem* item);

    bool IsInside(Platform::Vec2 pos) const;
    float TrashY() const;
    void PlaySound(const std::string& id) const;

private:
    KivFoodGameToppingTargetItem* TakeItem();

    std::vector<KivFoodGameToppingTargetItem*> _items;
    std::deque<KivFoodGameToppingTargetItem*> _pool;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::Generic::ZPickableList<std::string> _sfxIds{{}};
    bool _isUsable = false;
};

}  // namespace Kiv::Food
