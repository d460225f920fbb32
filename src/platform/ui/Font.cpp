/*
 * Resolves a resource path to a .ttf or .otf file through the Resources cache. The Font keeps just
 * the path and the file's location; no font data is read here.
 */
#include "platform/ui/Font.h"

#include "platform/resources/Resources.h"

namespace Platform {

std::shared_ptr<Font> Font::LoadAsset(Resources& resources, const std::string& path, std::string& error) {
    return resources.Cached<Font>(path, [&]() -> std::shared_ptr<Font> {
        auto file = resources.Find(path, {".ttf", ".otf"});
        // A failed lookup gives null and puts the reason in `error`.
        if (!file) {
            error = "no font \"" + path + "\" (no " + path + ".ttf or .otf)";
            return nullptr;
        }
        auto font = std::make_shared<Font>();
        font->resourcePath_ = path;
        font->file_ = *file;
        return font;
    });
}

std::shared_ptr<Font> Font::Default(Resources& resources) {
    std::string ignored;
    return LoadAsset(resources, DefaultPath, ignored);
}

}  // namespace Platform
