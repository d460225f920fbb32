/*
 * Stacks scoops on a cone as flavours are tapped in a paged panel. A tap leads to Chosen, which
 * copies the template and starts a flight; UpdateGameObject moves it, and Landed then hints again
 * or finishes. One scoop flies at a time. _scoops already counts the flying one, and its size
 * gives the next slot, the drawing order and the end.
 */
#include "food/kitchen/KivKitchenPanelPage.h"

#include "engine/SceneObjectExt.h"
#include "engine/TransformExt.h"
#include "food/KivFoodGameScrollItemGroup.h"
#include "food/kitchen/KivKitchenPanelItem.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food::Kitchen {

namespace {

// A scoop flies on a curve bowed up by 3 units from the panel to its place on the cone.
const Platform::Vec2 FlightBow{0, 3};
// Halfway, so the bow is even on both sides: from (0, 0) to (4, 2) the control point is (2, 1) +
// (0, 3) = (2, 4).
constexpr float FlightControlT = 0.5f;

}  // namespace

void KivKitchenPanelPage::InitGameObject(KivFoodGameController& gc) {
    KivKitchenPage::InitGameObject(gc);
    if (!panel || !coneTop || !templateScoop) {
        Platform::Log::ErrorOnce("panel page " + Object().Path() +
                                 " needs its panel, coneTop and templateScoop");
        return;
    }
    // The template is only copied, never shown, which is why Chosen switches each copy on.
    templateScoop->Object().SetActive(false);
}

// The panel finds its pages when it is initialised, after the page that holds it.
void KivKitchenPanelPage::ListenToFlavours() {
    for (KivFoodGameScrollItemGroup* group : panel->Groups()) {
        for (KivHudScrollItemBase* item : group->Items()) {
            if (auto* choice = dynamic_cast<KivKitchenPanelItem*>(item))
                choice->OnTapped += [this](KivKitchenPanelItem& tapped) { Chosen(tapped); };
        }
    }
}

void KivKitchenPanelPage::OnShow() {
    KivKitchenPage::OnShow();
    if (!panel || !coneTop || !templateScoop) return;
    if (_isStarted) {
        if (_isReady && !IsDone()) HintTap();
        return;
    }
    _isStarted = true;
    // Kept behind _isStarted so that each choice gets its listener once.
    ListenToFlavours();
    panel->Show(true, 0.5f, [this] {
        _isReady = true;
        HintTap();
    });
}

void KivKitchenPanelPage::UpdateGameObject(float dt) {
    KivKitchenPage::UpdateGameObject(dt);
    if (panel) ShowDots();
    if (!_flight) return;
    _flight->Update(dt);
    // OnDone only raises this flag; the curve is dropped here, after its Update has returned, and
    // not from inside its own callback.
    if (_flightDone) {
        _flight.reset();
        Landed();
    }
}

void KivKitchenPanelPage::ShowDots() {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        dots[i]->sprite = static_cast<int>(i) == panel->CurScrollIdx() ? sprDotOn : sprDotOff;
    }
}

Platform::Vec2 KivKitchenPanelPage::SlotOf(std::size_t n) const {
    // Counted from zero: with the default step, scoop 2 sits 3.2 above coneTop.
    return coneTop->Position().XY() + scoopStep * static_cast<float>(n);
}

void KivKitchenPanelPage::Chosen(const KivKitchenPanelItem& item) {
    // With scoopsEnough at 3, the third scoop closes the cone as soon as it takes off, not when it
    // lands.
    if (!_isReady || _flight || static_cast<int>(_scoops.size()) >= scoopsEnough) return;
    const Platform::SpriteRenderer* picture = item.BoundRenderer();
    if (!picture || !picture->sprite) return;
    auto* scoop = Zorvel::SceneObjectExt::Clone<Platform::SpriteRenderer>(templateScoop->Object(), &Object());
    if (!scoop) return;
    // Hidden only after all the checks, so a refused tap leaves the hint in place.
    HideFinger();
    scoop->sprite = picture->sprite;
    // Each scoop is drawn over the one below: a template order of 10 gives 10, 11, 12.
    scoop->sortingOrder = templateScoop->sortingOrder + static_cast<int>(_scoops.size());
    scoop->Object().SetActive(true);
    const Platform::Vec2 from = picture->GetTransform().Position().XY();
    // Read before push_back, while the size is still this scoop's own index.
    const Platform::Vec2 to = SlotOf(_scoops.size());
    Zorvel::TransformExt::SetPos(scoop->GetTransform(), from);
    _scoops.push_back(scoop);
    _flightDone = false;
    _flight.emplace(from, to, from + (to - from) * FlightControlT + FlightBow, durationFly);
    _flight->Cur += [scoop](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(scoop->GetTransform(), p); };
    _flight->OnDone += [this] { _flightDone = true; };
}

void KivKitchenPanelPage::Landed() {
    PlaySound(sfxLand);
    if (static_cast<int>(_scoops.size()) >= scoopsEnough)
        Finish(SlotOf(_scoops.size() - 1));
    else
        HintTap();
}

// The finger taps on the first flavour of the page in view.
void KivKitchenPanelPage::HintTap() {
    const auto& groups = panel->Groups();
    const int idx = panel->CurScrollIdx();
    if (idx < 0 || idx >= static_cast<int>(groups.size())) return;
    for (KivHudScrollItemBase* item : groups[static_cast<std::size_t>(idx)]->Items()) {
        const Platform::Vec2 at = item->GetTransform().Position().XY();
        // The finger comes in a straight line from below right: for a flavour at (2, 3) it starts
        // at (3.5, 1.5). The loop ends at the first item, and an empty page gets no hint.
        MoveFinger(at + Platform::Vec2(1.5f, -1.5f), at, {0, 0});
        return;
    }
}

}  // namespace Kiv::Food::Kitchen
