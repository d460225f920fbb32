#pragma once

#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"
#include "food/IGameObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {
class SceneObject;
}  // namespace Platform
namespace Zorvel::Audio {
class ZSfxManager;
}

namespace Kiv::Food {

class KivFoodGamePourableBase;

// Presents the pourables under `pourableGroup` one at a time: all wait hidden at `startPos`; Next
// brings the next one to `readyPos` (OnReady when it has arrived); each one done raises Progress with
// the fraction done and brings in the next, and the last one done makes IsDone true. The game calls
// Next once for the first; a Next with none left to bring in does nothing and says so once.
class KivFoodGamePourableScheduler : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGamePourableScheduler, Platform::Component)

    static void Fields(Platform::FieldList<KivFoodGamePourableScheduler>& f) {
        f.Add("pourableGroup", &KivFoodGamePourableScheduler::pourableGroup);
        f.Add("startPos", &KivFoodGamePourableScheduler::startPos);
        f.Add("readyPos", &KivFoodGamePourableScheduler::readyPos);
        f.Add("endPos", &KivFoodGamePourableScheduler::endPos);
        f.Add("sfxNext", &KivFoodGamePourableScheduler::sfxNext);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    CallbackList<float> Progress;
    CallbackList<KivFoodGamePourableBase*> OnReady;
    CallbackList<KivFoodGamePourableBase*> OnPourStart;
    Platform::SceneObject* pourableGroup = nullptr;
    Platform::Transform* startPos = nullptr;
    Platform::Transform* readyPos = nullptr;
    Platform::Transform* endPos = nullptr;
    std::string sfxNext;

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float) override {}

    void Next();

    const std::vector<KivFoodGamePourableBase*>& Pourables() const { return _pourables; }
    int CounterDone() const { return _counterDone; }
    // The pourable brought in last; none before the first Next.
    KivFoodGamePourableBase* Current() const { return _current; }

private:
    void OnPourableDone(bool isDone);

    std::vector<KivFoodGamePourableBase*> _pourables;
    int _counterDone = 0;
    KivFoodGamePourableBase* _current = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
};

}  // namespace Kiv::Food
