/*
 * Picks the string for the checker's answer, with iOS tested first because it overrides the store.
 */
#include "ui/KivPlatformDependentString.h"

namespace Kiv {

const std::string& KivPlatformDependentString::Get() {
    if (!_platformChecker) _platformChecker = std::make_unique<KivPlatformChecker>();
    if (_platformChecker->IsIos()) return ios;
    return _platformChecker->IsGoogle() ? google : amazon;
}

}  // namespace Kiv
