#pragma once

#include <string_view>

namespace Platform {
class Component;
}

namespace Kiv {

// What a fitting component says when it cannot fit (a size of zero, no sprite, a screen of no width):
// one line on the error log naming the object and why, the first time only, so a fit that is asked
// again and again does not flood the log. The object is then left as the scene placed it.
class KivFitReport {
public:
    void Skip(const Platform::Component& fit, std::string_view why);
    bool Said() const { return _said; }

private:
    bool _said = false;
};

}  // namespace Kiv
