/*
 * Keeps the bowl's contents by standardised id and advances them every frame. ShowMix records a
 * content as started; the content sets its own IsDone later, and that signal comes back through
 * CheckDone to raise OnMixDone. ShowMix finds nothing until InitGameObject has filled the map.
 */
#include "food/KivFoodGameBowl.h"

#include <algorithm>

#include "engine/StringExt.h"
#include "food/KivFoodGameBowlMixBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameBowl::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _all = Object().GetComponentsInChildren<KivFoodGameBowlMixBase>(true);
    if (_all.empty()) Platform::Log::ErrorOnce("bowl " + Object().Path() + " has no contents to show");
    for (KivFoodGameBowlMixBase* mix : _all) {
        mix->InitMix(*this);
        mix->IsDone.Subscribe([this](bool) { CheckDone(); });
        const std::string key = Zorvel::StringExt::Standardize(mix->Id());
        if (_contents.contains(key))
            Platform::Log::ErrorOnce("bowl " + Object().Path() + ": two contents are called \"" + mix->Id() +
                                     "\"; the later one is used");
        _contents[key] = mix;
    }
}

void KivFoodGameBowl::UpdateGameObject(float dt) {
    KivFoodGameObjectBase::UpdateGameObject(dt);
    for (KivFoodGameBowlMixBase* mix : _all) mix->UpdateMix(dt);
}

bool KivFoodGameBowl::ShowMix(const std::string& id, float duration) {
    auto found = _contents.find(Zorvel::StringExt::Standardize(id));
    if (found == _contents.end() || found->second->IsDone.Value()) return false;
    KivFoodGameBowlMixBase* mix = found->second;
    mix->Mix(duration);
    // The entry is made at the start of the mix, and a restarted one is not entered again, since a
    // duplicate would upset the size comparison in IsDone.
    if (std::find(_doneContents.begin(), _doneContents.end(), mix) == _doneContents.end())
        _doneContents.push_back(mix);
    return true;
}

bool KivFoodGameBowl::IsDone() const {
    // Compares started contents with known ids: with three ids, two started gives false, and
    // starting the third gives true while it is still appearing.
    return !_contents.empty() && _doneContents.size() == _contents.size();
}

void KivFoodGameBowl::CheckDone() {
    if (IsDone()) OnMixDone.Raise();
}

}  // namespace Kiv::Food
