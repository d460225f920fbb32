#pragma once

#include "platform/core/CallbackList.h"

// The engine and everything above it use the runtime's callback list for their events.
namespace Zorvel {
using Platform::Callback;
using Platform::CallbackList;
}  // namespace Zorvel

namespace Kiv {
using Platform::Callback;
using Platform::CallbackList;
}  // namespace Kiv
