#pragma once

#include <vector>

#include "engine/Assert.h"
#include "engine/CallbackList.h"
#include "engine/ISceneController.h"

namespace Zorvel::Core {

class ZEngine;
class ISceneStarter;

// Raised once every controller of the scene has been initialised; where controllers look each other up.
using StartSceneController = Callback<ISceneStarter&>;

// What a scene controller sees of its scene's starter.
class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;

    virtual ZEngine* Engine() const = 0;
    CallbackList<ISceneStarter&> OnStartSceneController;

    // The first controller that is a T, in start-up order; none when there is none.
    template <typename T>
    T* GetController(bool assertIfNull = true) const {
        T* found = nullptr;
        for (ISceneController* controller : Controllers()) {
            if ((found = dynamic_cast<T*>(controller))) break;
        }
        if (assertIfNull) Assert::Null(found, "no such scene controller");
        return found;
    }

    virtual const std::vector<ISceneController*>& Controllers() const = 0;
};

}  // namespace Zorvel::Core
