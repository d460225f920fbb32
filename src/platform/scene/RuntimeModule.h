#pragma once

namespace Platform {

// A service that takes part in every frame: the event system dispatches input before the updates,
// audio and networking poll after them, the renderer draws at the end.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
    virtual void BeforeUpdate(float /*dt*/) {}
    virtual void AfterUpdate(float /*dt*/) {}
    virtual void Draw() {}
};

}  // namespace Platform
