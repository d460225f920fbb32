/*
 * Moves pictures between memory and the runtime's data folder, and builds sprites from them.
 * Loading and saving first ask the current runtime for its storage, and both return false when no
 * runtime exists. Failure travels as a null pointer or false; the decoder's error text is dropped.
 */
#include "engine/TextureExt.h"

#include "platform/scene/Runtime.h"

namespace Zorvel {

namespace {

const Platform::Storage* DataFolder() {
    const auto* runtime = Platform::Runtime::Current();
    return runtime ? &runtime->Data() : nullptr;
}

}  // namespace

bool TextureExt::TextureExists(const std::string& filename, TexturePtr& t) {
    // Cleared first, so a failed lookup doesn't leave the caller's earlier picture in place.
    t = nullptr;
    const Platform::Storage* storage = DataFolder();
    if (!storage || !storage->Exists(filename)) return false;
    t = ToTexture2D(*storage->PathOf(filename));
    return t != nullptr;
}

bool TextureExt::SaveTexture(const Platform::Texture& t, const std::string& filename) {
    const Platform::Storage* storage = DataFolder();
    if (!storage || !Platform::Storage::IsSafeName(filename)) return false;
    // For "a.png" the data is written to "a.png.saving", then renamed. A failed write removes that
    // partial file and leaves "a.png" as it was.
    const std::string temporary = filename + ".saving";
    std::string error;
    if (!t.SavePng(*storage->PathOf(temporary), error)) {
        storage->Remove(temporary);
        return false;
    }
    return storage->Rename(temporary, filename);
}

TextureExt::TexturePtr TextureExt::ToTexture2D(const std::filesystem::path& filePath) {
    std::string error;
    return Platform::Texture::FromFile(filePath, error);
}

std::shared_ptr<Platform::Sprite> TextureExt::ToSprite(const TexturePtr& texture) {
    if (!texture) return nullptr;
    return Platform::Sprite::FromTexture(texture, {0.5f, 0.5f});
}

std::shared_ptr<Platform::Sprite> TextureExt::ToSprite(const std::filesystem::path& filePath) {
    // A failed decode gives null, which the other overload passes on as null.
    return ToSprite(ToTexture2D(filePath));
}

}  // namespace Zorvel
