/*
 * Implements the world that the food tests run in and the probes that write to a shared journal.
 * Building a FoodWorld registers the components and empties the journal; the probes then add a
 * line for each lifecycle call, so a test can compare the order of calls.
 */
#include "food/support/FoodWorld.h"

#include "food/FoodComponents.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/KivHudTutorFinger.h"

namespace FoodTest {

namespace {

// Runs while the base class's arguments are evaluated, so the probe types are registered before
// PlayerWorld is constructed with the boot scene.
std::vector<std::string> Folders() {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Food::RegisterFoodComponents(registry);
    registry.Add<ProbeObject>();
    registry.Add<ProbePage>();
    registry.Add<CountingController>();
    Journal().clear();
    return {"tests/food/fixtures"};
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeObject::PreInitGameObject(Kiv::Food::KivFoodGameController& gc) {
    Journal().push_back("pre:" + label);
    // The note comes first, so this object's "pre:" line stands ahead of any that the added object
    // writes.
    if (adds) gc.AddObject(adds);
}

void ProbeObject::UpdateGameObject(float) {
    // The first call sees 0 and goes on; later calls only raise the count.
    if (updates++ > 0) return;
    if (addsOnUpdate) _gc->AddObject(addsOnUpdate);
    if (glidesFinger && _gc->tutorFinger) _gc->tutorFinger->Move({0, 0}, {4, 0}, {});
}

void ProbePage::PreInitGameObject(Kiv::Food::KivFoodGameController& gc) {
    // Noted before the base class runs, unlike the three methods below, which note after it. Lines
    // written during the base call therefore follow this one but precede theirs.
    Journal().push_back("pre:" + id);
    KivFoodGamePageBase::PreInitGameObject(gc);
}

void ProbePage::InitGameObject(Kiv::Food::KivFoodGameController& gc) {
    KivFoodGamePageBase::InitGameObject(gc);
    Journal().push_back("init:" + id);
}

void ProbePage::OnShow() {
    KivFoodGamePageBase::OnShow();
    Journal().push_back("show:" + id);
}

void ProbePage::OnHide() {
    KivFoodGamePageBase::OnHide();
    Journal().push_back("hide:" + id);
}

FoodWorld::FoodWorld() : PlayerWorld(Folders(), "FoodBoot") {}

Platform::Vec2 FoodWorld::ScreenPoint(Platform::Vec2 worldPoint) const {
    // World points are taken to lie in the plane z = 0.
    return Platform::Camera::Main()->WorldToScreenPoint({worldPoint, 0}).XY();
}

std::vector<std::string> FoodWorld::Errors(const std::string& containing) const {
    std::vector<std::string> found;
    for (const std::string& m : Platform::Log::Messages())
        if (m.find(containing) != std::string::npos) found.push_back(m);
    return found;
}

}  // namespace FoodTest
