#pragma once

#include <vector>

#include "engine/ISceneStarter.h"

namespace UiTest {

// A scene starter with no engine and no controllers, for widgets initialised by hand.
class NoSceneStarter : public Zorvel::Core::ISceneStarter {
public:
    Zorvel::Core::ZEngine* Engine() const override { return nullptr; }
    const std::vector<Zorvel::Core::ISceneController*>& Controllers() const override { return controllers_; }

private:
    std::vector<Zorvel::Core::ISceneController*> controllers_;
};

}  // namespace UiTest
