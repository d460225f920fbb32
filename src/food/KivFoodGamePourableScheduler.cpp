/*
 * Works through a list of pourables, using _counterDone both as the tally and as the index of the
 * one to bring in. PreInitGameObject builds the list and connects to each pourable, so it must run
 * before Next. After the first Next the list drives itself: a pourable's IsDone reaches
 * OnPourableDone, which calls Next until the tally equals the list's size.
 */
#include "food/KivFoodGamePourableScheduler.h"

#include "audio/ZSfxManager.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGamePourableBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

void KivFoodGamePourableScheduler::PreInitGameObject(KivFoodGameController&) {
    const std::string what = "pour scheduler " + Object().Path();
    if (!pourableGroup) {
        Platform::Log::ErrorOnce(what + ": no group of pourables (pourableGroup)");
        return;
    }
    if (!startPos) Platform::Log::ErrorOnce(what + ": no place to wait (startPos)");
    if (!readyPos) Platform::Log::ErrorOnce(what + ": no place to be poured from (readyPos)");
    _pourables = pourableGroup->GetComponentsInChildren<KivFoodGamePourableBase>(true);
    if (_pourables.empty()) Platform::Log::ErrorOnce(what + ": its group holds no pourable");
    for (KivFoodGamePourableBase* pourable : _pourables) {
        if (startPos) pourable->GetTransform().SetPosition(startPos->Position());
        pourable->Object().SetActive(false);
        pourable->IsDone.Subscribe([this](bool done) { OnPourableDone(done); });
        pourable->OnPourStart += [this, pourable] { OnPourStart.Raise(pourable); };
    }
}

void KivFoodGamePourableScheduler::InitGameObject(KivFoodGameController& gc) {
    _sfx = gc.Sfx();
}

void KivFoodGamePourableScheduler::Next() {
    if (_counterDone >= static_cast<int>(_pourables.size())) {
        Platform::Log::ErrorOnce("pour scheduler " + Object().Path() +
                                 ": Next with no pourable left to bring in");
        return;
    }
    // With one of three done, _counterDone is 1 and picks the second; a repeated Next before that
    // one is done picks it again.
    KivFoodGamePourableBase* pourable = _pourables[static_cast<std::size_t>(_counterDone)];
    _current = pourable;
    if (_sfx) _sfx->PlaySound(sfxNext);
    pourable->Object().SetActive(true);
    if (!readyPos) {
        OnReady.Raise(pourable);
        return;
    }
    pourable->Move(*readyPos, [this, pourable] { OnReady.Raise(pourable); });
}

void KivFoodGamePourableScheduler::OnPourableDone(bool isDone) {
    // A notification carrying false is not a finished pourable and must not be counted.
    if (!isDone || IsDone.Value()) return;
    ++_counterDone;
    const int total = static_cast<int>(_pourables.size());
    // The casts keep the fraction: one of three gives about 0.33, where integer division would
    // give 0.
    Progress.Raise(static_cast<float>(_counterDone) / static_cast<float>(total));
    if (_counterDone == total)
        IsDone.Next(true);
    else
        Next();
}

}  // namespace Kiv::Food
