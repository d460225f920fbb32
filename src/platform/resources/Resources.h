#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform {

class SceneObject;

struct ImageInfo {
    int width = 0;
    int height = 0;
};

// The largest side, in pixels, that a picture file may give itself: beyond any screen, and beyond what
// a texture can hold on most devices.
constexpr int MaxPictureSide = 16384;

// Resources by path ("flavors/cocoa", "audio/sfx/tap", "prefabs/Loader"), looked up in an ordered list of
// folders (the game's assets first; tests add their fixture folders). Loaded assets are cached by type
// and path so each is read once.
class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots = {});
    ~Resources();

    void AddRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // A resource path is relative, uses "/" and never leaves its folder ("..", absolute paths and
    // backslashes are refused).
    static bool IsSafePath(std::string_view path);

    // The first file of that path with one of the extensions (".svg", ".png" ...; "" means as given).
    std::optional<std::filesystem::path> Find(std::string_view path, const std::vector<std::string>& extensions) const;
    // Text assets: the file as given, or with ".txt" or ".json".
    std::optional<std::string> ReadText(std::string_view path) const;
    // Ids (file names without extension) of the files with one of the extensions in a folder of every
    // root, sorted, without duplicates.
    std::vector<std::string> List(std::string_view folder, const std::vector<std::string>& extensions) const;

    // A prefab "name" is the file prefabs/name.json; its tree is read once and kept as a template.
    std::shared_ptr<SceneObject> Prefab(const std::string& name, std::string& error);

    template <typename A>
    std::shared_ptr<A> Cached(const std::string& key, const std::function<std::shared_ptr<A>()>& load) {
        auto id = std::make_pair(std::type_index(typeid(A)), key);
        auto it = cache_.find(id);
        if (it != cache_.end()) return std::static_pointer_cast<A>(it->second);
        auto loaded = load();
        if (loaded) cache_[id] = loaded;
        return loaded;
    }
    void ClearCache() { cache_.clear(); }

    static std::optional<ImageInfo> ReadImageInfo(const std::filesystem::path& file);

private:
    std::vector<std::filesystem::path> roots_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::set<std::string> prefabsLoading_;
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace Platform
