/*
 * Leads the child through pourables that a scheduler brings in. The ready event stores the
 * pourable as waiting and points the finger from it; the pour's start clears it and makes its
 * content appear in the bowl. The bowl's OnMixDone, not the scheduler, ends the page.
 */
#include "food/kitchen/KivKitchenPourPage.h"

#include "food/KivFoodGamePourableBase.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food::Kitchen {

namespace {

// The hint lifts the pourable on a curve bent 2 units up to a point this far above the bowl's middle.
constexpr Platform::Vec2 HintBend{0, 2};
// With the bowl at (1, -2) the finger ends at (1, 0.5).
constexpr Platform::Vec2 HintOverBowl{0, 2.5f};

}  // namespace

void KivKitchenPourPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!scheduler || !bowl) {
        Platform::Log::ErrorOnce("pour page " + Object().Path() + " needs its scheduler and bowl");
        return;
    }
    scheduler->OnReady += [this](KivFoodGamePourableBase* p) { OnReady(p); };
    scheduler->OnPourStart += [this](KivFoodGamePourableBase* p) { OnPoured(p); };
    for (KivFoodGamePourableBase* pourable : scheduler->Pourables())
        pourable->OnPourStart += [this] { HideFinger(); };
    bowl->OnMixDone += [this] { Finish(bowl->GetTransform().Position().XY()); };
}

void KivKitchenPourPage::OnShow() {
    KivKitchenPage::OnShow();
    // Next is asked for on the first showing only; showing the page again must not call in another
    // pourable.
    if (!scheduler || _hasStarted) return;
    _hasStarted = true;
    scheduler->Next();
}

void KivKitchenPourPage::OnReady(KivFoodGamePourableBase* pourable) {
    _waiting = pourable;
    PointFrom(*pourable);
}

// What was poured appears in the bowl under the pourable's id.
void KivKitchenPourPage::OnPoured(KivFoodGamePourableBase* pourable) {
    // Cleared only if it is the one that pours, so a different pourable already waiting is kept.
    if (_waiting == pourable) _waiting = nullptr;
    // The id must match a content of the bowl; if ShowMix returns false, that is logged and the
    // page carries on.
    if (!bowl->ShowMix(pourable->id, mixDuration))
        Platform::Log::ErrorOnce("pour page " + Object().Path() + ": the bowl has no content \"" +
                                 pourable->id + "\" for " + pourable->Object().Path());
}

void KivKitchenPourPage::PointFrom(const KivFoodGamePourableBase& pourable) {
    const Platform::Vec2 from = pourable.GetTransform().Position().XY();
    MoveFinger(from, bowl->GetTransform().Position().XY() + HintOverBowl, HintBend);
}

}  // namespace Kiv::Food::Kitchen
