#include "platform/resources/Resources.h"

#include <array>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"

namespace fs = std::filesystem;

namespace Platform {

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)) {}
Resources::~Resources() = default;

void Resources::AddRoot(fs::path root) { roots_.push_back(std::move(root)); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == ".." || part == ".") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    for (const auto& root : roots_) {
        for (const auto& ext : extensions) {
            fs::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    auto file = Find(path, {"", ".txt", ".json"});
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, const std::vector<std::string>& extensions) const {
    std::set<std::string> ids;
    if (!IsSafePath(folder)) return {};
    for (const auto& root : roots_) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / std::string(folder), ec)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            for (const auto& wanted : extensions)
                if (ext == wanted) ids.insert(entry.path().stem().string());
        }
    }
    return {ids.begin(), ids.end()};
}

std::shared_ptr<SceneObject> Resources::Prefab(const std::string& name, std::string& error) {
    auto id = std::make_pair(std::type_index(typeid(SceneObject)), name);
    if (auto it = cache_.find(id); it != cache_.end()) return std::static_pointer_cast<SceneObject>(it->second);
    std::string file = "prefabs/" + name + ".json";
    if (prefabsLoading_.count(name)) {
        error = file + ": the prefab contains itself";
        return nullptr;
    }
    auto path = Find("prefabs/" + name, {".json"});
    if (!path) {
        error = "no prefab \"" + name + "\" (" + file + ")";
        return nullptr;
    }
    auto text = ReadWholeFile(*path);
    if (!text) {
        error = file + ": cannot be read";
        return nullptr;
    }
    prefabsLoading_.insert(name);
    LoadError loadError;
    auto root = SceneReader(*this).ReadPrefab(file, *text, loadError);
    prefabsLoading_.erase(name);
    if (!root) {
        error = loadError.Text();
        return nullptr;
    }
    std::shared_ptr<SceneObject> shared(std::move(root));
    cache_[id] = shared;
    return shared;
}

namespace {

std::optional<ImageInfo> ReadPngInfo(const std::string& bytes) {
    static const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature.data(), 8) != 0) return std::nullopt;
    auto be32 = [&](std::size_t at) {
        auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
        return static_cast<int>((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
    };
    return ImageInfo{be32(16), be32(20)};
}

// Width and height of the <svg> element (pixels), else the size of its viewBox.
std::optional<ImageInfo> ReadSvgInfo(const std::string& text) {
    std::smatch tag;
    if (!std::regex_search(text, tag, std::regex("<svg[^>]*>"))) return std::nullopt;
    std::string svg = tag.str();
    auto attribute = [&](const char* name) -> std::optional<float> {
        std::smatch m;
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
        if (!std::regex_search(svg, m, re)) return std::nullopt;
        return std::stof(m[1].str());
    };
    auto w = attribute("width");
    auto h = attribute("height");
    if (w && h) return ImageInfo{static_cast<int>(*w + 0.5f), static_cast<int>(*h + 0.5f)};
    std::smatch m;
    if (std::regex_search(svg, m, std::regex("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)")))
        return ImageInfo{static_cast<int>(std::stof(m[1].str()) + 0.5f), static_cast<int>(std::stof(m[2].str()) + 0.5f)};
    return std::nullopt;
}

}  // namespace

std::optional<ImageInfo> Resources::ReadImageInfo(const fs::path& file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) return std::nullopt;
    if (file.extension() == ".png") return ReadPngInfo(*bytes);
    if (file.extension() == ".svg") return ReadSvgInfo(*bytes);
    return std::nullopt;
}

}  // namespace Platform
