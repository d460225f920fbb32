#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the audio layer's component types known to scene files by name.
void RegisterAudioComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
