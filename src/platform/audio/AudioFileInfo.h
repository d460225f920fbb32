#pragma once

#include <optional>
#include <string_view>

namespace Platform {

enum class AudioFileFormat { Wav, OggVorbis, OggOpus };

// What the header of a sound file says: its format, sample rate, channel count and length. Read without
// decoding, so a clip's length is known on every backend (the simulated clock of the headless runtime
// plays a clip for exactly this long).
struct AudioFileInfo {
    AudioFileFormat format = AudioFileFormat::Wav;
    int frequency = 0;
    int channels = 0;
    double lengthSeconds = 0;

    // None when the bytes are not a WAV, Ogg Vorbis or Ogg Opus file that can be understood.
    static std::optional<AudioFileInfo> Read(std::string_view bytes);
};

}  // namespace Platform
