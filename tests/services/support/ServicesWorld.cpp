/*
 * Builds the services' test world and plays a finger on it: a tap turns an object into a screen
 * point, then injects a press and a release with a frame after each. The gate calls pass this
 * world to GateFinger, which taps through it.
 */
#include "services/support/ServicesWorld.h"

#include "engine/ScreenUtils.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/ServicesComponents.h"
#include "services/support/GateFinger.h"

namespace ServicesTest {

void RegisterComponents() {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::RegisterServicesComponents(registry);
}

namespace {

// Runs while the world's constructor argument is evaluated, so the component types are registered
// before the world exists.
std::vector<std::string> Folders(std::vector<std::string> extra) {
    RegisterComponents();
    extra.push_back("tests/services/fixtures");
    return extra;
}

}  // namespace

ServicesWorld::ServicesWorld(std::vector<std::string> extraFolders)
    : world(Folders(std::move(extraFolders)), true), events(Platform::EventSystem::Install(*world)) {}

Platform::Vec2 ServicesWorld::CenterOf(const Platform::SceneObject& uiElement) {
    // An object without a screen point yields (0, 0), so a tap on it lands there.
    return Zorvel::ScreenUtils::ScreenPointOf(uiElement).value_or(Platform::Vec2{});
}

void ServicesWorld::Tap(const Platform::SceneObject& uiElement) {
    const Platform::Vec2 at = CenterOf(uiElement);
    events.InjectPress(0, at);
    world.Frames(1);
    events.InjectRelease(0, at);
    world.Frames(1);
}

Kiv::KivParentalGate* ServicesWorld::Gate() {
    return GateFinger::Gate();
}

void ServicesWorld::TapKey(int digit) {
    GateFinger::TapKey(*this, digit);
}

void ServicesWorld::PassGate() {
    GateFinger::Pass(*this);
}

}  // namespace ServicesTest
