#pragma once

namespace Zorvel::Core {

class ZEngine;

// An application-wide system: a component on a clone of one of the engine's templates, driven by the
// engine. Every system is initialised before any is started; StartSystem is where systems look each
// other up.
class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void InitSystem() = 0;
    virtual void StartSystem(ZEngine& gameEngine) = 0;
    virtual void UpdateSystem(float dt) = 0;
};

}  // namespace Zorvel::Core
