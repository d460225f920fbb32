#include "pizza_game/support/MenuWorld.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "audio/ZSound.h"
#include "engine/ScreenUtils.h"
#include "engine/ZEngine.h"
#include "pizza/PizzaComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace MenuTest {

namespace {

std::vector<std::string> Folders() {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Pizza::RegisterPizzaComponents(registry);
    registry.Add<RecordingHandler>();
    return {"tests/pizza_game/fixtures"};
}

constexpr int Finger = 0;

}  // namespace

MenuWorld::MenuWorld() : world(Folders(), true), events(Platform::EventSystem::Install(*world)) {
    world->LoadSceneNow("MenuBoot");
}

bool MenuWorld::Load(const std::string& scene) {
    return world->LoadSceneNow(scene);
}

Platform::Vec2 MenuWorld::ScreenPointOf(const Platform::SceneObject& object) const {
    return Zorvel::ScreenUtils::ScreenPointOf(object).value_or(Platform::Vec2{});
}

void MenuWorld::Press(Platform::Vec2 at) {
    events.InjectPress(Finger, at);
    Frames(1);
}

void MenuWorld::Release(Platform::Vec2 at) {
    events.InjectRelease(Finger, at);
    Frames(1);
}

void MenuWorld::Tap(const Platform::SceneObject& object) {
    Platform::Vec2 at = ScreenPointOf(object);
    Press(at);
    Release(at);
}

std::vector<std::string> MenuWorld::AnalyticsEvents() const {
    auto* recorder = Platform::Runtime::Current()->FindComponent<RecordingHandler>(true);
    return recorder ? recorder->events : std::vector<std::string>{};
}

int MenuWorld::Playing(const std::string& clip) const {
    auto* audio = Zorvel::Core::ZEngine::Instance()->GetSystem<Zorvel::Audio::ZAudioSystem>();
    int count = 0;
    for (Zorvel::Audio::ZSound* channel : audio->GetManager<Zorvel::Audio::ZSfxManager>()->CurrentPlaying())
        if (channel->AudioName() == clip) ++count;
    return count;
}

}  // namespace MenuTest
