#include "engine/ScreenUtils.h"

#include <algorithm>

#include "platform/app/Runtime.h"

namespace Zorvel {

float ScreenUtils::MinResolution() {
    const auto* runtime = Platform::Runtime::Current();
    return runtime ? static_cast<float>(std::min(runtime->ScreenWidth(), runtime->ScreenHeight())) : 0.f;
}

float ScreenUtils::MaxResolution() {
    const auto* runtime = Platform::Runtime::Current();
    return runtime ? static_cast<float>(std::max(runtime->ScreenWidth(), runtime->ScreenHeight())) : 0.f;
}

}  // namespace Zorvel
