#pragma once

#include "platform/scene/Component.h"

namespace Kiv {

// The common base of a game's screen scripts; it adds nothing of its own.
class KivScreenBase : public Platform::Component {
    PLATFORM_COMPONENT(KivScreenBase, Platform::Component)
};

}  // namespace Kiv
