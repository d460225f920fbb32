#pragma once

namespace Zorvel::Core {

class ISceneStarter;

// A scene's controller, driven by the scene's starter: initialised once before the scene's first
// frame, then updated every frame.
class ISceneController {
public:
    virtual ~ISceneController() = default;
    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Zorvel::Core
