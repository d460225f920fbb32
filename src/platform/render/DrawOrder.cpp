/*
 * Turns the scene hierarchy and its sorting groups into comparable keys. Build numbers the
 * objects, and KeyOf passes those numbers to MakeKey, which puts one level per active group ahead
 * of the drawable's own. The numbers are a snapshot keyed by object address, so Build must run
 * again after objects are added, removed or moved.
 */
#include "platform/render/DrawOrder.h"

#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"

namespace Platform {

std::strong_ordering DrawOrderKey::operator<=>(const DrawOrderKey& other) const {
    int n = count < other.count ? count : other.count;
    for (int i = 0; i < n; ++i)
        if (auto c = levels[i] <=> other.levels[i]; c != 0) return c;
    // When all shared levels are equal, the key with fewer levels is drawn first.
    return count <=> other.count;
}

void DrawOrder::Build(const Runtime& runtime) {
    index_.clear();
    int next = 0;
    for (SceneObject* root : runtime.Roots()) {
        root->Walk([&](SceneObject& o) {
            index_[&o] = next++;
            return true;
        });
    }
}

int DrawOrder::HierarchyIndex(const SceneObject& object) const {
    auto it = index_.find(&object);
    return it == index_.end() ? -1 : it->second;
}

DrawOrderKey DrawOrder::MakeKey(const SceneObject& object, int sortingOrder,
                                const std::function<int(const SceneObject&)>& indexOf) {
    // The enclosing active groups, innermost first.
    std::array<const SortingGroup*, 16> groups{};
    int found = 0;
    // The search starts at the object itself, so a group also encloses drawables on its own
    // object.
    for (const SceneObject* o = &object; o && found < static_cast<int>(groups.size()); o = o->Parent()) {
        auto* group = o->GetComponent<SortingGroup>();
        if (group && group->IsActiveAndEnabled()) groups[found++] = group;
    }
    DrawOrderKey key;
    // Keep the outermost groups when nesting is deeper than a key holds.
    int first = found - 1,
        last = found > DrawOrderKey::MaxLevels - 1 ? found - (DrawOrderKey::MaxLevels - 1) : 0;
    // One level stays reserved for the drawable. With five groups, last is 5 - 3 = 2, so groups 4,
    // 3 and 2 are kept and the two innermost are left out.
    for (int i = first; i >= last; --i)
        key.levels[key.count++] = {groups[i]->sortingOrder, indexOf(groups[i]->Object())};
    key.levels[key.count++] = {sortingOrder, indexOf(object)};
    return key;
}

DrawOrderKey DrawOrder::KeyOf(const SceneObject& object, int sortingOrder) const {
    return MakeKey(object, sortingOrder, [this](const SceneObject& o) { return HierarchyIndex(o); });
}

DrawOrderKey DrawOrder::KeyOf(const SceneObject& object) const {
    auto* renderer = object.GetComponent<SpriteRenderer>();
    return KeyOf(object, renderer ? renderer->sortingOrder : 0);
}

}  // namespace Platform
