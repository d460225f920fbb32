#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/None.h"

namespace Platform {
class SceneObject;
}

namespace Zorvel {

// Assertion hooks. In the running game a failed check neither logs nor stops; a development build or a
// test may install a handler to hear about it.
class Assert {
public:
    using Handler = std::function<void(std::string_view message, const Platform::SceneObject* go)>;

    static void SetHandler(Handler handler) { HandlerRef() = std::move(handler); }

    // Fails when obj is none.
    template <typename T>
    static void Null(const T& obj, std::string_view err = {}) {
        if (IsNone(obj)) Fail(err, nullptr);
    }
    template <typename T>
    static void Null(const T& obj, const Platform::SceneObject* go, std::string_view err = {}) {
        if (IsNone(obj)) Fail(err, go);
    }

    // Fails when the condition holds: callers state what must not be.
    static void If(bool condition, std::string_view err = {}) {
        if (condition) Fail(err, nullptr);
    }

private:
    static Handler& HandlerRef() {
        static Handler handler;
        return handler;
    }
    static void Fail(std::string_view err, const Platform::SceneObject* go) {
        if (HandlerRef()) HandlerRef()(err, go);
    }
};

}  // namespace Zorvel
