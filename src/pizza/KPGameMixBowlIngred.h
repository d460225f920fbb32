#pragma once

#include <functional>
#include <string>

#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

// The picture of one basic ingredient inside the bowl. Hidden at the start; added, it fades in (and
// slides in from initPos when it has one) with a sound at each end and a particle when it is in.
class KPGameMixBowlIngred : public Food::KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KPGameMixBowlIngred, Food::KivFoodGameObjectBase)

    std::string id;
    std::string sfxStartAdd;
    std::string sfxAdded;
    std::string particleAdded;
    // Optional: where the picture slides in from.
    Platform::Transform* initPos = nullptr;

    static void Fields(Platform::FieldList<KPGameMixBowlIngred>& f) {
        f.Add("id", &KPGameMixBowlIngred::id);
        f.Add("sfxStartAdd", &KPGameMixBowlIngred::sfxStartAdd);
        f.Add("sfxAdded", &KPGameMixBowlIngred::sfxAdded);
        f.Add("particleAdded", &KPGameMixBowlIngred::particleAdded);
        f.Add("initPos", &KPGameMixBowlIngred::initPos);
    }

    void InitGameObject(Food::KivFoodGameController& gc) override;

    void Add(std::function<void()> onDone = {});
    // Fades by dt, kept within 0 ... 1.
    void ReduceAlpha(float dt);

    Platform::SpriteRenderer* Renderer() const { return _renderer; }

private:
    Platform::SpriteRenderer* _renderer = nullptr;
    Platform::Vec2 _pos{};
};

}  // namespace Kiv::Pizza
