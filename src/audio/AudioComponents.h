#pragma once

#include "platform/scene/ComponentRegistry.h"

namespace Zorvel {

// Makes the audio layer's component types, and those of the layers it stands on, known to scene files by
// name.
void RegisterAudioComponents(Platform::ComponentRegistry& registry);

}  // namespace Zorvel
