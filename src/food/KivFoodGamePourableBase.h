#pragma once

#include <string>

#include "engine/CallbackList.h"
#include "engine/ZObservable.h"
#include "food/KivFoodGameObjectBase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Platform {
class SortingGroup;
}
namespace Zorvel::TwoDee {
class ZDraggable;
class ZParticleObject;
}  // namespace Zorvel::TwoDee

namespace Kiv::Food {

// A container of an ingredient that the finger lifts and lets go anywhere: it then flies to the pose of
// its ghost (`pourDestination`), tips `pourTarget` over to the ghost's rotation, starts its stream
// particle and sound, and hands the pouring itself to the subclass, which calls OnPourDone when it is
// over; the container then flies to `donePos`, is hidden and reports IsDone. It pours once: dragging
// stays off from the pour on. ForceDone jumps to the end from any state.
class KivFoodGamePourableBase : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGamePourableBase, KivFoodGameObjectBase)

    static void Fields(Platform::FieldList<KivFoodGamePourableBase>& f) {
        f.Add("id", &KivFoodGamePourableBase::id);
        f.Add("pourTarget", &KivFoodGamePourableBase::pourTarget);
        f.Add("content", &KivFoodGamePourableBase::content);
        f.Add("pourDestination", &KivFoodGamePourableBase::pourDestination);
        f.Add("pourMoveDuration", &KivFoodGamePourableBase::pourMoveDuration);
        f.Add("pouringDuration", &KivFoodGamePourableBase::pouringDuration);
        f.Add("pourParticle", &KivFoodGamePourableBase::pourParticle);
        f.Add("pourParticlePos", &KivFoodGamePourableBase::pourParticlePos);
        f.Add("sfxStartPour", &KivFoodGamePourableBase::sfxStartPour);
        f.Add("donePos", &KivFoodGamePourableBase::donePos);
    }

    CallbackList<> OnPourStart;  // tipped over: the stream starts
    Zorvel::Generic::ZObservable<bool> IsDone{false};
    std::string id;
    Platform::Transform* pourTarget = nullptr;
    Platform::SpriteRenderer* content = nullptr;
    // The ghost in the pouring pose: where the container flies and how far it tips.
    Platform::SpriteRenderer* pourDestination = nullptr;
    float pourMoveDuration = 0.3f;
    float pouringDuration = 1;
    std::string pourParticle;
    Platform::Transform* pourParticlePos = nullptr;
    std::string sfxStartPour;
    Platform::Transform* donePos = nullptr;

    void InitGameObject(KivFoodGameController& gc) override;

    bool Disabled() const;
    void SetDisabled(bool disabled);

    virtual void Pour();
    virtual void ForceDone();

    bool HasPoured() const { return _hasPoured; }
    Zorvel::TwoDee::ZParticleObject* StreamParticle() const { return _particleObj; }

protected:
    virtual void OnPourBegin() = 0;
    void OnPourDone(bool resetRotation = true);
    // Whether the parts the pour needs are there; each missing one was said once.
    bool IsConfigured() const { return _isConfigured; }
    void ReleaseStream();

    Zorvel::TwoDee::ZDraggable* _dragHandler = nullptr;
    Platform::SortingGroup* _sortingGroup = nullptr;
    Zorvel::TwoDee::ZParticleObject* _particleObj = nullptr;

private:
    bool CheckParts();
    void OnLifted();
    void Tilt();
    void StartStream();
    void SetSortingGroup(bool enabled);

    bool _isConfigured = false;
    bool _hasPoured = false;
};

}  // namespace Kiv::Food
