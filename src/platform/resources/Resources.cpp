/*
 * Finds files by relative path in an ordered list of root folders and reads texts, prefabs and
 * picture sizes from them. ReadText and Prefab locate their file through Find, which refuses paths
 * that IsSafePath rejects, while List walks the same folder in each root. Prefab shares cache_
 * with the Cached template and uses prefabsLoading_ to notice a prefab nested in itself. Picture
 * sizes come from the PNG header or the svg tag, without decoding the picture. Nothing here locks,
 * so calls that change the roots or the cache must not overlap with others.
 */
#include "platform/resources/Resources.h"

#include <array>
#include <cstring>
#include <fstream>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
    // The system would end the path at an embedded NUL, and on Windows a colon can name a drive.
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Parts are compared whole, so "a/../b" is refused while "a..b/c" passes. Empty parts, as
        // in "a//b", pass too.
        if (part == ".." || part == ".") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    // The order of the roots outranks that of the extensions: a .png in the first root wins over
    // an .svg in the second.
    for (const auto& root : roots_) {
        for (const auto& ext : extensions) {
            // The extension is appended as text, not exchanged, so a dot inside the id survives.
            fs::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            // With the error code, a file that is missing or cannot be examined counts as not
            // found instead of throwing.
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream only, so it yields an empty string and
    // not none.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> Resources::ReadText(std::string_view path) const {
    auto file = Find(path, {"", ".txt", ".json"});
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, const std::vector<std::string>& extensions) const {
    // The set does the sorting and merges an id found in several roots or under several
    // extensions.
    std::set<std::string> ids;
    if (!IsSafePath(folder)) return {};
    for (const auto& root : roots_) {
        std::error_code ec;
        // A root without this folder sets the error code and gives an empty iteration, so the
        // remaining roots are still listed.
        for (const auto& entry : fs::directory_iterator(root / std::string(folder), ec)) {
            if (!entry.is_regular_file()) continue;
            // Only the last extension counts: "a.sprite.json" is listed under ".json", with the id
            // "a.sprite".
            std::string ext = entry.path().extension().string();
            for (const auto& wanted : extensions)
                if (ext == wanted) ids.insert(entry.path().stem().string());
        }
    }
    return {ids.begin(), ids.end()};
}

std::shared_ptr<SceneObject> Resources::Prefab(const std::string& name, std::string& error) {
    // The key has the same form as in Cached. The type in it is what makes the cast back from
    // shared_ptr<void> valid.
    auto id = std::make_pair(std::type_index(typeid(SceneObject)), name);
    if (auto it = cache_.find(id); it != cache_.end()) return std::static_pointer_cast<SceneObject>(it->second);
    std::string file = "prefabs/" + name + ".json";
    // A name is in the set only while its file is being read, so finding it here means the request
    // came from within that reading, directly or through other prefabs in between.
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
    // Removed before the result is checked, so that after a failure the next call reads the file
    // again rather than reporting that the prefab contains itself.
    prefabsLoading_.erase(name);
    if (!root) {
        error = loadError.Text();
        return nullptr;
    }
    std::shared_ptr<SceneObject> shared(std::move(root));
    // Callers receive this very tree, not a copy, so a change made through one pointer is seen by
    // all of them.
    cache_[id] = shared;
    return shared;
}

namespace {

std::optional<ImageInfo> ReadPngInfo(const std::string& bytes) {
    static const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG starts with 8 signature bytes, then the length and type of its first chunk, 4 bytes
    // each. The width follows at 16 and the height at 20, so 24 bytes are enough.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature.data(), 8) != 0) return std::nullopt;
    auto be32 = [&](std::size_t at) {
        // The step through unsigned char keeps bytes from 0x80 up from being sign-extended into
        // the other bytes. The bytes 0, 0, 1, 44 make 300.
        auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
        return static_cast<int>((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
    };
    return ImageInfo{be32(16), be32(20)};
}

// The value of a numeric attribute of a tag ("width=\"250\"", "width='250px'").
std::optional<float> NumericAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so that "width" does not match inside "stroke-width";
        // the search then goes on behind it.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        std::string value(tag.substr(i + 1, tag.find(tag[i], i + 1) - i - 1));
        char* end = nullptr;
        float number = std::strtof(value.c_str(), &end);
        // The first attribute of that name decides: when its value is no positive number, the
        // search ends without a result.
        if (end == value.c_str() || number <= 0) return std::nullopt;
        std::string_view unit = std::string_view(end);
        if (!unit.empty() && unit != "px") return std::nullopt;  // sizes in %, mm... say nothing about pixels
        return number;
    }
    return std::nullopt;
}

// A side from 1 to MaxPictureSide pixels (strtof also reads "inf", "nan" and numbers beyond a float).
bool SanePictureSide(float pixels) {
    // Sides are rounded by adding 0.5 and cutting off, so 0.5 is the least that still gives 1
    // pixel. The check has to come before the conversion, as converting a float beyond the range
    // of int is undefined.
    return std::isfinite(pixels) && pixels >= 0.5f && pixels <= static_cast<float>(MaxPictureSide);
}

// Width and height of the <svg> element (pixels), else the size of its viewBox; none when the size it
// gives is not a sane one.
std::optional<ImageInfo> ReadSvgInfo(const std::string& text) {
    auto open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string_view tag(text.data() + open, close - open);
    auto round = [](float v) { return static_cast<int>(v + 0.5f); };
    auto w = NumericAttribute(tag, "width");
    auto h = NumericAttribute(tag, "height");
    // Both sides are needed. With width="100%" the attribute reads as none, and the viewBox is
    // used instead.
    if (w && h) {
        if (!SanePictureSide(*w) || !SanePictureSide(*h)) return std::nullopt;
        return ImageInfo{round(*w), round(*h)};
    }
    auto box = tag.find("viewBox");
    if (box == std::string_view::npos) return std::nullopt;
    auto quote = tag.find_first_of("\"'", box);
    if (quote == std::string_view::npos) return std::nullopt;
    std::string values(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    // sscanf skips white space but not commas, and a viewBox may use either: "0,0,24,24" becomes
    // "0 0 24 24". Only the last two numbers, the size, are used.
    for (char& ch : values)
        if (ch == ',') ch = ' ';
    float x, y, width, height;
    if (std::sscanf(values.c_str(), "%f %f %f %f", &x, &y, &width, &height) != 4 || !SanePictureSide(width) ||
        !SanePictureSide(height))
        return std::nullopt;
    return ImageInfo{round(width), round(height)};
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
