/*
 * Loads a full set of stage sprites once and steps through them by index. InitGameObject stores
 * the set only when sr, stepCount and every picture are in order, so a non-empty _spriteSteps
 * tells Pour and ForceDone that they may use sr and the index. Both ways of finishing go through
 * Pour, the one place that sets IsDone.
 */
#include "food/KivFoodGameScoopTarget.h"

#include "engine/ResourcesExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameScoopTarget::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!sr) {
        Platform::Log::ErrorOnce("plate " + Object().Path() + ": no sr to show its stages on");
        return;
    }
    if (stepCount <= 0) {
        Platform::Log::ErrorOnce("plate " + Object().Path() + ": stepCount must be at least 1");
        return;
    }
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    std::vector<std::shared_ptr<Platform::Sprite>> steps;
    for (int i = 1; i <= stepCount; ++i) {
        const std::string path = resourcePrefix + "/" + food + "/_" + std::to_string(i);
        auto sprite = Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(path);
        if (!sprite) {
            Platform::Log::ErrorOnce("plate " + Object().Path() + ": no stage picture \"" + path +
                                     "\" for the selected food: the ladle cannot pour");
            return;
        }
        steps.push_back(std::move(sprite));
    }
    _spriteSteps = std::move(steps);
}

bool KivFoodGameScoopTarget::Pour() {
    if (IsDone.Value() || !IsUsable()) return false;
    // _curStep starts at -1, so with three stages the pours show 0, 1 and 2 and return true, true
    // and false.
    ++_curStep;
    if (_particlePool) _particlePool->Activate(particlePour, GetTransform().Position());
    sr->sprite = _spriteSteps[static_cast<std::size_t>(_curStep)];
    if (_curStep == StageCount() - 1) IsDone.Next(true);
    return !IsDone.Value();
}

void KivFoodGameScoopTarget::ForceDone() {
    if (IsDone.Value() || !IsUsable()) return;
    // One before the last, so Pour lands on the last stage; with a single stage this is -1, the
    // starting value.
    _curStep = StageCount() - 2;
    Pour();
}

}  // namespace Kiv::Food
