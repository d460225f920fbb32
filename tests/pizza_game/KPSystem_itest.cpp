/*
 * Loads two scenes that differ in which of two systems starts later, and compares the sound and
 * music volumes each one ends up with. It also checks that the pizza system is found under its
 * food base type and hands out the audio system's own managers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/AudioComponents.h"
#include "audio/ZAudioSystem.h"
#include "audio/ZBgmManager.h"
#include "audio/ZSfxManager.h"
#include "engine/EngineComponents.h"
#include "engine/ZEngine.h"
#include "food/FoodComponents.h"
#include "input/InputComponents.h"
#include "pizza/KPSystem.h"
#include "pizza/PizzaComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/support/TestWorld.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"

namespace {

void RegisterComponents() {
    auto& registry = Platform::ComponentRegistry::Global();
    Kiv::Pizza::RegisterPizzaComponents(registry);
}

// Both the settings system and the pizza app system set the two volumes at start: the one that starts
// later decides. Saved switches: both off.
TEST(KPSystem, OfItAndTheSettingsSystemTheOneStartedLaterDecidesTheVolumes) {
    RegisterComponents();
    struct Case {
        const char* scene;
        float volume;
    } cases[] = {{"SettingsLater", 0}, {"PizzaLater", 1}};
    // Each case gets its own world, gone before the next begins. With the switches saved as off, 0
    // means the settings had the last word and 1 means the pizza system did.
    for (const Case& c : cases) {
        TestSupport::TestWorld world{{"tests/pizza_game/fixtures"}};
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the scene loads.
        std::ofstream(world.DataFolder() / "settings.json") << R"({"sfxOn":false,"bgmOn":false,"lang":"en"})";
        ASSERT_TRUE(world->LoadSceneNow(c.scene)) << world->LastLoadError();
        auto* engine = Zorvel::Core::ZEngine::Instance();
        auto* pizza = engine->GetSystem<Kiv::Pizza::KPSystem>();
        ASSERT_NE(pizza, nullptr);
        EXPECT_EQ(engine->GetSystem<Kiv::Food::KivFoodSystem>(), pizza) << "it answers for the food system";
        auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>();
        EXPECT_EQ(pizza->SfxManager(), audio->GetManager<Zorvel::Audio::ZSfxManager>());
        EXPECT_EQ(pizza->BgmManager(), audio->GetManager<Zorvel::Audio::ZBgmManager>());
        EXPECT_EQ(pizza->SfxManager()->Volume(), c.volume) << c.scene;
        EXPECT_EQ(pizza->BgmManager()->Volume(), c.volume) << c.scene;
    }
}

}  // namespace
