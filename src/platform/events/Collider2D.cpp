#include "platform/events/Collider2D.h"

namespace Platform {
namespace {

// Colliders list themselves so that a press is tested against them without a walk of the whole scene.
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> registry;
    return registry;
}

}  // namespace

Collider2D::Collider2D() {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

Collider2D::~Collider2D() {
    auto& registry = Registry();
    Collider2D* last = registry.back();
    registry[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
}

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

}  // namespace Platform
