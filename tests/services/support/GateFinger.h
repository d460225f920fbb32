#pragma once

#include <vector>

#include "engine/ZEngine.h"
#include "services/KivParentalGate.h"
#include "services/KivParentalGateKey.h"

namespace ServicesTest {

// A grown-up's finger on the engine's grown-up check, for any test world with Tap(object) and a
// TestWorld `world`.
struct GateFinger {
    // The engine's check; none when the engine has none.
    static Kiv::KivParentalGate* Gate() {
        auto* engine = Zorvel::Core::ZEngine::Instance();
        return engine ? engine->GetSystem<Kiv::KivParentalGate>(false) : nullptr;
    }

    template <typename App>
    static void TapKey(App& app, int digit) {
        for (Kiv::KivParentalGateKey* key : Gate()->Keys())
            if (key->digit == digit) app.Tap(key->Object());
    }

    // Taps the numbers that the check asks for, and lets the panel go.
    template <typename App>
    static void Pass(App& app) {
        const std::vector<int> answer = Gate()->Answer();
        for (int digit : answer) TapKey(app, digit);
        app.world.Frames(20);
    }
};

}  // namespace ServicesTest
