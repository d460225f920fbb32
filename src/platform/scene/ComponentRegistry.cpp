/*
 * Hands out one shared table, built on first use, in which a name that was never added finds null.
 */
#include "platform/scene/ComponentRegistry.h"

namespace Platform {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

}  // namespace Platform
