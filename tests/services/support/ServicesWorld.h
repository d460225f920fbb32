#pragma once

#include <string>
#include <vector>

#include "platform/events/EventSystem.h"
#include "platform/scene/RectTransform.h"
#include "platform/support/TestWorld.h"

namespace Kiv {
class KivParentalGate;
}

namespace ServicesTest {

// Registers every component type that the fixture scenes use.
void RegisterComponents();

// A headless world over the fixtures of this folder and the game's assets (clips, sprites, locale
// files), with an event system for taps on UI elements.
class ServicesWorld {
public:
    explicit ServicesWorld(std::vector<std::string> extraFolders = {});

    // A press and a release at the centre of a UI element, one frame each.
    void Tap(const Platform::SceneObject& uiElement);
    // The engine's grown-up check; none when the engine has none.
    static Kiv::KivParentalGate* Gate();
    // Taps the key of that numeral on the check's keypad.
    void TapKey(int digit);
    // Taps the numbers the check asks for, as a grown-up would, and waits for the panel to go.
    void PassGate();
    static Platform::Vec2 CenterOf(const Platform::SceneObject& uiElement);

    TestSupport::TestWorld world;
    Platform::EventSystem& events;
};

}  // namespace ServicesTest
