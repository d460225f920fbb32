#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Kiv {
class KivParentalGate;
}

namespace PizzaApp::Autoplay {

class Session;

// What the scripts share about leaving the app: the engine's grown-up check (none when the engine has
// none), the addresses opened so far, and a grown-up's tap on the key of the check's number at `index`.
Kiv::KivParentalGate* Gate(Session& s);
const std::vector<std::string>& Opened(Session& s);
std::string TapAskedKey(Session& s, std::size_t index);

}  // namespace PizzaApp::Autoplay
