#pragma once

#include <memory>
#include <string>

#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Kiv::Food {

// A mixture that is stirred (a dough in a bowl, a sauce in a pan). Progress is held time: every
// uninterrupted period of `durationStir` seconds of stirring ends with OnTimerDone, where a derived
// mixture takes its next step; a release throws the period under way away. While a period runs the
// mixture turns by `deltaRotationStir` degrees a second. Hidden until it is first stirred.
class KivFoodGameStirableBase : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameStirableBase, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGameStirableBase>& f) {
        f.Add("materialStir", &KivFoodGameStirableBase::materialStir);
        f.Add("durationStir", &KivFoodGameStirableBase::durationStir);
        f.Add("deltaRotationStir", &KivFoodGameStirableBase::deltaRotationStir);
        f.Add("particleStep", &KivFoodGameStirableBase::particleStep);
        f.Add("sfxStir", &KivFoodGameStirableBase::sfxStir);
        f.Add("sfxDone", &KivFoodGameStirableBase::sfxDone);
    }

    Zorvel::Generic::ZObservable<bool> IsDone{false};
    // True while a stirring period runs; set only by the mixture itself.
    Zorvel::Generic::ZObservable<bool> IsStirring{false};
    // Drawn while stirring; none keeps the renderer's own.
    std::shared_ptr<Platform::Material> materialStir;
    float durationStir = 1;
    float deltaRotationStir = 0;
    std::string particleStep;
    // Played at the start of every period.
    std::string sfxStir;
    // Played whenever true is pushed into IsDone.
    std::string sfxDone;

    bool CanStir() const { return !IsDone.Value() && !IsStirring.Value(); }

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;
    virtual void ForceDone();
    virtual void StirStart();
    virtual void StirStop();

    Platform::SpriteRenderer* Renderer() const { return _renderer; }
    bool IsPeriodRunning() const { return _timer != nullptr; }

protected:
    // One period has been stirred through.
    virtual void OnTimerDone() = 0;
    // Every frame of a running period.
    virtual void OnStir(float dt);
    // Starts one period.
    void Stir();

    Platform::SpriteRenderer* _renderer = nullptr;
    // Shared, so that a period's end can start the next period from inside the timer's own callbacks.
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> _timer;
    std::shared_ptr<Platform::Material> _initMat;

private:
    float _frameTime = 0;
};

}  // namespace Kiv::Food
