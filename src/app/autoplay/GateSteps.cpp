/*
 * Lets steps answer the grown-up check by tapping its keys, and read which addresses the app has
 * opened.
 */
#include "app/autoplay/GateSteps.h"

#include "app/autoplay/Session.h"
#include "platform/app/UrlOpener.h"
#include "services/KivParentalGate.h"
#include "services/KivParentalGateKey.h"

namespace PizzaApp::Autoplay {

Kiv::KivParentalGate* Gate(Session& s) {
    return s.System<Kiv::KivParentalGate>();
}

const std::vector<std::string>& Opened(Session& s) {
    return Platform::UrlOpener::Of(s.World()).Opened();
}

// `index` counts from 0 within the answer: for 3 then 7, index 1 taps the key 7. An answer too
// short for it means nothing is being asked.
std::string TapAskedKey(Session& s, std::size_t index) {
    Kiv::KivParentalGate* gate = Gate(s);
    if (!gate || gate->Answer().size() <= index) return "the grown-up check is not asking";
    for (Kiv::KivParentalGateKey* key : gate->Keys())
        if (key->digit == gate->Answer()[index]) return s.Tap(key->Object());
    return "the check has no key " + std::to_string(gate->Answer()[index]);
}

}  // namespace PizzaApp::Autoplay
