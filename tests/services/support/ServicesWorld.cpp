#include "services/support/ServicesWorld.h"

#include "audio/AudioComponents.h"
#include "engine/EngineComponents.h"
#include "input/InputComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"

namespace ServicesTest {

void RegisterComponents() {
    auto& registry = Platform::ComponentRegistry::Global();
    Platform::RegisterPlatformComponents(registry);
    Zorvel::RegisterEngineComponents(registry);
    Zorvel::RegisterAudioComponents(registry);
    Zorvel::RegisterInputComponents(registry);
    Zorvel::RegisterUiComponents(registry);
    Kiv::RegisterServicesComponents(registry);
}

namespace {

std::vector<std::string> Folders(std::vector<std::string> extra) {
    RegisterComponents();
    extra.push_back("tests/services/fixtures");
    return extra;
}

}  // namespace

ServicesWorld::ServicesWorld(std::vector<std::string> extraFolders)
    : world(Folders(std::move(extraFolders)), true), events(Platform::EventSystem::Install(*world)) {}

Platform::Vec2 ServicesWorld::CenterOf(const Platform::SceneObject& uiElement) {
    const auto* rt = dynamic_cast<const Platform::RectTransform*>(&uiElement.GetTransform());
    if (!rt) return {};
    Platform::Rect r = rt->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void ServicesWorld::Tap(const Platform::SceneObject& uiElement) {
    const Platform::Vec2 at = CenterOf(uiElement);
    events.InjectPress(0, at);
    world.Frames(1);
    events.InjectRelease(0, at);
    world.Frames(1);
}

}  // namespace ServicesTest
