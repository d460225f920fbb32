/*
 * Clips are made from a file's header alone and handed out by resource path. LoadFolder goes
 * through LoadAsset for each name, and LoadAsset through the resource cache to FromFile, so a clip
 * loaded both ways is shared. FromFile called directly bypasses the cache and makes a new clip
 * with a new id each time.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>

#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// Counting starts at 1, so 0 stays the mark of a clip not yet numbered; atomic, so loads on
// different threads cannot draw the same id.
std::atomic<std::uint64_t> nextClipId{1};

std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

const std::vector<std::string>& AudioClip::Extensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav"};
    return extensions;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string resourcePath,
                                               std::string& error) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) {
        error = resourcePath + ": cannot be read";
        return nullptr;
    }
    auto info = AudioFileInfo::Read(*bytes);
    if (!info) {
        error = resourcePath + file.extension().string() + ": not a WAV, Ogg Vorbis or Ogg Opus file";
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    // The name must be taken before resourcePath is moved from on the next line.
    clip->name_ = LastPart(resourcePath);
    clip->resourcePath_ = std::move(resourcePath);
    clip->file_ = file;
    clip->info_ = *info;
    clip->id_ = nextClipId++;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(Resources& resources, const std::string& path,
                                                std::string& error) {
    return resources.Cached<AudioClip>(path, [&]() -> std::shared_ptr<AudioClip> {
        auto file = resources.Find(path, Extensions());
        if (!file) {
            error = "no audio clip \"" + path + "\" (.ogg or .wav)";
            return nullptr;
        }
        return FromFile(*file, path, error);
    });
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(Resources& resources, std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    // List is given the folder as it came, while LoadAsset needs full paths: "audio/sfx" and "tap"
    // join to "audio/sfx/tap". An empty folder gets no slash.
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& name : resources.List(folder, Extensions())) {
        std::string error;
        if (auto clip = LoadAsset(resources, prefix + name, error)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace Platform
