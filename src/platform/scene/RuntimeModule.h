#pragma once

#include <vector>

namespace Platform {

class SceneObject;

// A service that takes part in every frame: the event system dispatches input before the updates,
// audio and networking poll after them, the renderer draws at the end.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void BeforeUpdate(float /*dt*/) {}
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void Draw() {}
    // A scene loaded in the background, built but not shown yet: true once the module is ready to
    // show it (the renderer, once its pictures are drawn). Asked every frame until then.
    virtual bool PrepareScene(const std::vector<SceneObject*>& /*roots*/) { return true; }
};

}  // namespace Platform
