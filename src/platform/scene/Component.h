#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/scene/Fields.h"

namespace Platform {

class SceneObject;
class Transform;
class Runtime;
class Component;

// The reflected description of one component class: its name in scene files, how to make one and its
// configured fields (the base class's first).
class ComponentType {
public:
    std::string_view name;
    std::unique_ptr<Component> (*create)() = nullptr;
    FieldList<Component> fields;

    template <typename T>
    static const ComponentType& Of();
};

// Base of everything that lives on a scene object. The runtime calls the hooks: OnCreated once the object
// and its configured fields exist, OnFirstFrame before the first frame in which the component is active,
// Update every frame while it is active and enabled, OnDestroyed just before it goes away.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static constexpr std::string_view StaticTypeName() { return "Component"; }
    virtual std::string_view TypeName() const = 0;
    virtual const ComponentType& Type() const = 0;

    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroyed() {}

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    // The runtime of the object this component is on, else the current one (see SceneObject).
    Runtime* WorldOrCurrent() const;
    bool IsActiveAndEnabled() const;

    // Disabled components get no Update; colliders and UI elements that are disabled take no input.
    bool enabled = true;

    template <typename T>
    T* GetComponent() const {
        return FindComponentOn<T>(object_);
    }

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* object_ = nullptr;
    bool created_ = false;
    bool firstFrameRun_ = false;
};

template <typename T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = T::StaticTypeName();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        using Base = typename T::ComponentBase;
        if constexpr (!std::is_same_v<Base, Component>) t.fields = ComponentType::Of<Base>().fields;
        if constexpr (requires(FieldList<T> & f) { T::Fields(f); }) {
            FieldList<T> own;
            T::Fields(own);
            for (const auto& f : own.Items()) t.fields.template AddDerived<T>(f);
        }
        return t;
    }();
    return type;
}

}  // namespace Platform

// Put first in the body of every concrete or abstract component class, naming its base component class.
#define PLATFORM_COMPONENT(T, BASE)                          \
public:                                                      \
    using ComponentBase = BASE;                              \
    static constexpr std::string_view StaticTypeName() {     \
        return #T;                                           \
    }                                                        \
    std::string_view TypeName() const override {             \
        return #T;                                           \
    }                                                        \
    const ::Platform::ComponentType& Type() const override { \
        return ::Platform::ComponentType::Of<T>();           \
    }                                                        \
                                                             \
public:
