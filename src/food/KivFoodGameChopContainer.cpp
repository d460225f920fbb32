/*
 * Loads the selected food's prefab in the pre-initialisation pass, then takes its pieces across
 * the board in turn. _curChopIdx marks the current piece: PrepNextChop advances it, and releasing
 * the knife cuts that piece. A finished piece moves away first, then the knife returns, and only
 * then is the next piece fetched. After the last piece IsDone is set instead.
 */
#include "food/KivFoodGameChopContainer.h"

#include "audio/ZSfxManager.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameChoppable.h"
#include "food/KivFoodGameController.h"
#include "food/KivFoodGameKnife.h"
#include "food/KivFoodSystem.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameChopContainer::PreInitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::PreInitGameObject(gc);
    const std::string food = gc.System() ? gc.System()->SelectedFood() : std::string();
    const std::string resource = resourcePrefix + "/" + food;
    Platform::Runtime* world = WorldOrCurrent();
    std::string error;
    // An empty food name skips the load, so a path ending in "/" is not requested.
    auto food_template = world && !food.empty() ? world->Assets().Prefab(resource, error) : nullptr;
    if (!food_template) {
        Platform::Log::ErrorOnce("chopping board " + Object().Path() + ": no food to chop for \"" + food +
                                 "\" (prefab " + resource + ")" + (error.empty() ? "" : ": " + error));
        return;
    }
    _rootChoppableObj = world->CloneUnder(*food_template, Object().Parent(), false);
    for (KivFoodGameChoppable* choppable :
         _rootChoppableObj->GetComponentsInChildren<KivFoodGameChoppable>()) {
        _choppables.push_back(choppable);
        choppable->OnChopped += [this] {
            if (knife) knife->SetDisabled(false);
        };
        // The piece is captured with its handler, so OnChoppableDone knows which one to move away.
        choppable->IsDone.Subscribe([this, choppable](bool done) {
            if (done) OnChoppableDone(*choppable);
        });
        gc.AddObject(choppable);
    }
    if (_choppables.empty())
        Platform::Log::ErrorOnce("chopping board " + Object().Path() + ": prefab " + resource +
                                 " holds no food to chop");
}

void KivFoodGameChopContainer::InitGameObject(KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    if (!knife || !chopPos || !donePos) {
        Platform::Log::ErrorOnce("chopping board " + Object().Path() +
                                 " needs its knife, chopPos and donePos");
        if (knife) knife->SetDisabled(true);
        return;
    }
    if (_choppables.empty()) {
        knife->SetDisabled(true);
        return;
    }
    // The drag handlers are attached only after both checks above, so a board without its parts or
    // pieces does not react to the knife.
    knife->OnStartDrag += [this] {
        if (CanChop()) knife->ShowTop();
    };
    knife->OnEndDrag += [this] { OnKnifeReleased(); };
}

KivFoodGameChoppable* KivFoodGameChopContainer::CurChoppable() const {
    // The index is -1 until the first PrepNextChop, which makes this null.
    if (_curChopIdx < 0 || _curChopIdx >= static_cast<int>(_choppables.size())) return nullptr;
    return _choppables[static_cast<std::size_t>(_curChopIdx)];
}

bool KivFoodGameChopContainer::CanChop() const {
    return knife && !knife->IsChopping.Value() && !IsDone.Value();
}

void KivFoodGameChopContainer::PrepNextChop() {
    // With three pieces the index goes -1, 0, 1, 2; at 2 the test 2 + 1 >= 3 refuses another step.
    if (IsDone.Value() || !IsUsable() || _curChopIdx + 1 >= static_cast<int>(_choppables.size())) return;
    // Raised before the piece sets off, so CurChoppable already returns it while it is on its way.
    ++_curChopIdx;
    _choppables[static_cast<std::size_t>(_curChopIdx)]->Ready(
        chopPos->Position().XY(), durationMoveChop, [this] {
            if (_particlePool) _particlePool->Activate(particleReady, chopPos->Position());
            if (_sfx) _sfx->PlaySound(sfxReady);
        });
}

// A release before the first piece has come, or with every piece done, cuts nothing.
void KivFoodGameChopContainer::OnKnifeReleased() {
    KivFoodGameChoppable* choppable = CurChoppable();
    if (!CanChop() || !choppable) return;
    // The piece chooses the slice, and its position tells the knife where to go. Null means there
    // is nothing to cut, and the knife is left alone.
    Platform::SpriteRenderer* slice = choppable->Chop();
    if (!slice) return;
    // Taken by value now, so the particles appear where the cut was aimed even if the slice has
    // moved by then.
    const Platform::Vec3 cutAt = slice->GetTransform().Position();
    KivFoodGameKnife::ChopOptions options;
    options.OnDone = [this, cutAt] {
        if (_particlePool) _particlePool->Activate(particleChop, cutAt);
    };
    knife->Chop(cutAt.XY(), durationMoveChop, std::move(options));
}

void KivFoodGameChopContainer::OnChoppableDone(KivFoodGameChoppable& choppable) {
    // Worked out before the move starts, because the index may change by the time the move ends.
    // With three pieces, index 2 is the last.
    const bool last = _curChopIdx >= static_cast<int>(_choppables.size()) - 1;
    if (knife) knife->SetDisabled(true);
    if (!donePos) return;
    choppable.Move(donePos->Position().XY(), MoveData(durationMoveChop, [this, last] {
                       if (last) {
                           // The last piece ends the cycle here: the knife stays disabled and is
                           // not sent home.
                           IsDone.Next(true);
                           return;
                       }
                       knife->MoveBackToInitPos([this] {
                           // The next piece is called before the knife is enabled, so the index
                           // already points at it when the knife can be used again.
                           PrepNextChop();
                           knife->SetDisabled(false);
                       });
                   }));
}

// Finishes all pieces at once, including those not yet brought to the board, and leaves
// _curChopIdx as it is.
KivFoodGameChopContainer& KivFoodGameChopContainer::ForceDone() {
    if (knife) knife->SetDisabled(true);
    if (!donePos) return *this;
    for (KivFoodGameChoppable* choppable : _choppables) {
        choppable->ForceDone();
        // This move has no end action, so its arrival neither sets the board's IsDone nor fetches
        // another piece.
        choppable->Move(donePos->Position().XY(), MoveData(durationMoveChop));
    }
    return *this;
}

}  // namespace Kiv::Food
