/*
 * Clones the raw ingredients of the selected food and sends them into the pan. PreInitGameObject
 * collects them in _ingreds and listens for the end of each one's drag. A released ingredient and
 * one sent by ForceDone take the same route, Adopt and then MoveToPan, but with different arrival
 * callbacks. Completion is read from the ingredients' own IsInPan flags, so the pan keeps no count
 * of its own.
 */
#include "food/KivFoodGameFryingPan.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameFryingIngredBase.h"
#include "food/KivFoodGameIngredGroup.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "tween/ZBezierCurve.h"

namespace Kiv::Food {

void KivFoodGameFryingPan::PreInitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::PreInitGameObject(gc);
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    const std::string resource = resourcePrefix + "/" + food;
    Platform::Runtime* world = WorldOrCurrent();
    std::string error;
    // Without a world or a food id the lookup is skipped and group stays null, which leads to the
    // same report as a missing prefab.
    auto group = world && !food.empty() ? world->Assets().Prefab(resource, error) : nullptr;
    if (!group) {
        Platform::Log::ErrorOnce("frying pan " + Object().Path() + ": no raw ingredients for \"" + food +
                                 "\" (prefab " + resource + ")" + (error.empty() ? "" : ": " + error));
        return;
    }
    // Without resourceParent the group becomes a sibling of the pan.
    Platform::SceneObject* parent = resourceParent ? &resourceParent->Object() : Object().Parent();
    Platform::SceneObject* copy = world->CloneUnder(*group, parent, false);
    _rawIngredGroup = &copy->GetTransform();
    if (initRawIngredPos) Zorvel::TransformExt::SetPos(*_rawIngredGroup, initRawIngredPos->Position().XY());
    for (KivFoodGameFryingIngredBase* ingred :
         copy->GetComponentsInChildren<KivFoodGameFryingIngredBase>(true)) {
        _ingreds.push_back(ingred);
        gc.AddObject(ingred);
        // The pointer is captured by value because the loop variable is gone by the time a drag
        // ends.
        ingred->OnEndDrag += [this, ingred] { OnIngredReleased(*ingred); };
    }
    if (_ingreds.empty())
        Platform::Log::ErrorOnce("frying pan " + Object().Path() + ": prefab " + resource +
                                 " holds no ingredients");
}

void KivFoodGameFryingPan::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!parentIngred)
        Platform::Log::ErrorOnce("frying pan " + Object().Path() +
                                 ": no group for the ingredients (parentIngred)");
}

// Rebuilt from the flags on every call, in the order of _ingreds.
std::vector<KivFoodGameFryingIngredBase*> KivFoodGameFryingPan::IngredsInPan() const {
    std::vector<KivFoodGameFryingIngredBase*> in;
    for (KivFoodGameFryingIngredBase* ingred : _ingreds)
        if (ingred->IsInPan.Value()) in.push_back(ingred);
    return in;
}

void KivFoodGameFryingPan::Adopt(KivFoodGameFryingIngredBase& ingred) {
    if (parentIngred) parentIngred->AddRenderer(ingred.RendererInPan);
}

void KivFoodGameFryingPan::OnIngredReleased(KivFoodGameFryingIngredBase& ingred) {
    Adopt(ingred);
    // Listeners hear of the ingredient before its move starts, so this marks the release and not
    // the arrival.
    OnIngredAdded.Raise(&ingred);
    ingred.MoveToPan(*this, [this] {
        if (_sfx) _sfx->PlaySound(sfxAddIngred);
        if (_particlePool) _particlePool->Activate(particleAddIngred, GetTransform().Position());
        // Tested on arrival, once the ingredient has set IsInPan. With three ingredients, the
        // arrivals that find one or two in the pan raise nothing.
        if (AllIngredsInPan()) OnIngredsDone.Raise();
    });
}

void KivFoodGameFryingPan::OnReady(std::function<void()> onDone) {
    // Without a group there is nothing to slide, and onDone is not called.
    if (!_rawIngredGroup) return;
    const Platform::Vec2 from =
        initRawIngredPos ? initRawIngredPos->Position().XY() : _rawIngredGroup->Position().XY();
    const Platform::Vec2 to{0, 0};
    // From (-10, 0) the point nine tenths of the way is (-1, 0), and the offset (1, 1) makes the
    // control point (0, 1), so the path bends upwards before it settles at the origin.
    const Platform::Vec2 control = from + (to - from) * ReadyControlT + ReadyControlPoint;
    Lerp(
        0, 1, Zorvel::Tween::Timing(DurationReady),
        [this, from, to, control](float t) {
            Zorvel::TransformExt::SetPos(*_rawIngredGroup,
                                         Zorvel::Tween::ZBezierCurve::Quadratic(from, control, to, t));
        },
        [onDone] {
            if (onDone) onDone();
        });
}

void KivFoodGameFryingPan::ForceDone(std::function<void()> onDone) {
    for (KivFoodGameFryingIngredBase* ingred : _ingreds) {
        // An ingredient already in the pan or still pouring must not start a second move.
        if (ingred->IsInPan.Value() || ingred->IsPouring.Value()) continue;
        Adopt(*ingred);
        // Unlike a release by the finger, this arrival plays no pan sound or particle and does not
        // raise OnIngredsDone. If both of two ingredients are sent, the first to arrive finds one
        // of two in the pan and returns; the second hides them all and calls onDone.
        ingred->MoveToPan(*this, [this, onDone] {
            if (!AllIngredsInPan()) return;
            for (KivFoodGameFryingIngredBase* each : _ingreds) each->Object().SetActive(false);
            if (onDone) onDone();
        });
    }
}

}  // namespace Kiv::Food
