#pragma once

#include <array>
#include <compare>
#include <functional>
#include <unordered_map>

namespace Platform {

class Runtime;
class SceneObject;

// Where a drawable stands in the drawing order: a sorting group draws as one layer at its own sorting
// order and hierarchy place, so the key holds one level per enclosing group (outermost first) and then
// the drawable's own (sorting order, hierarchy index). Keys compare level by level; a smaller key is
// drawn first, so the largest key is the topmost.
struct DrawOrderKey {
    struct Level {
        int sortingOrder = 0;
        int hierarchyIndex = 0;
        auto operator<=>(const Level&) const = default;
    };
    static constexpr int MaxLevels = 4;

    std::array<Level, MaxLevels> levels{};
    int count = 0;

    std::strong_ordering operator<=>(const DrawOrderKey& other) const;
    bool operator==(const DrawOrderKey& other) const { return (*this <=> other) == 0; }
};

// The hierarchy order of one moment: every object of a runtime numbered depth first, parents before
// children, the objects that survive scene loads before the scene's. Build it once per frame (or per
// query batch) and ask it for keys.
class DrawOrder {
public:
    DrawOrder() = default;
    explicit DrawOrder(const Runtime& runtime) { Build(runtime); }

    void Build(const Runtime& runtime);
    // -1 for an object that was not in the runtime when the order was built.
    int HierarchyIndex(const SceneObject& object) const;
    // The key of something drawn on `object` with its own sorting order.
    DrawOrderKey KeyOf(const SceneObject& object, int sortingOrder) const;
    // The key of the object's sprite renderer (sorting order 0 without one).
    DrawOrderKey KeyOf(const SceneObject& object) const;

    // The key of something drawn on `object` with its own sorting order, numbering objects with
    // `indexOf` (for callers that number only the few objects they ask about).
    static DrawOrderKey MakeKey(const SceneObject& object, int sortingOrder,
                                const std::function<int(const SceneObject&)>& indexOf);

private:
    std::unordered_map<const SceneObject*, int> index_;
};

}  // namespace Platform
