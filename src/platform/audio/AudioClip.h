#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioFileInfo.h"

namespace Platform {

class Resources;

// A sound by resource path ("audio/sfx/tap" is assets/audio/sfx/tap.ogg or .wav). Loading reads the
// file's header (format, rate, channels, length); the audio device decodes the samples once, the first
// time it needs them (a scene's source names its clip: when the scene is loaded; else the first play),
// and keeps them for as long as it is open. A clip loaded and never played (the other scene's music, the
// effects of a page not reached) takes no memory for its samples.
class AudioClip {
public:
    // The clip of that path, read once per resource set; none with a message when it is missing or is
    // not a WAV, Ogg Vorbis or Ogg Opus file.
    static std::shared_ptr<AudioClip> LoadAsset(Resources& resources, const std::string& path,
                                                std::string& error);
    // Every clip of a folder ("audio/sfx"), sorted by name; files that cannot be read are left out.
    static std::vector<std::shared_ptr<AudioClip>> LoadFolder(Resources& resources, std::string_view folder);
    // A clip straight from a file, outside the resources (for tools and tests).
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string resourcePath,
                                               std::string& error);

    static const std::vector<std::string>& Extensions();

    const std::string& ResourcePath() const { return resourcePath_; }
    // The clip's name: the file name without its extension ("tap").
    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    float Length() const { return static_cast<float>(info_.lengthSeconds); }
    double LengthSeconds() const { return info_.lengthSeconds; }
    int Frequency() const { return info_.frequency; }
    int Channels() const { return info_.channels; }
    AudioFileFormat Format() const { return info_.format; }
    // Unique among the clips of this run; the audio device keys its decoded samples by it.
    std::uint64_t Id() const { return id_; }

private:
    AudioClip() = default;

    std::string resourcePath_;
    std::string name_;
    std::filesystem::path file_;
    AudioFileInfo info_;
    std::uint64_t id_ = 0;
};

}  // namespace Platform
