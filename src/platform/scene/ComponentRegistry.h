#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace Platform {

// Component types by the name that scene files use. Each layer registers its types in one function
// (RegisterPlatformComponents and the like) that the program and the tests call.
class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <typename T>
    void Add() {
        const ComponentType& type = ComponentType::Of<T>();
        types_[std::string(type.name)] = &type;
    }
    const ComponentType* Find(std::string_view name) const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace Platform
