/*
 * Finds a sound's format, rate, channels and length from the bytes of its file without decoding
 * samples. Read tries WAV first, then Ogg; each reader checks the signature and answers none when
 * it does not match or the length cannot be worked out. WAV length comes from its chunks, Ogg
 * length from the first page's codec header together with the position stored in the stream's last
 * usable page.
 */
#include "platform/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

// Reads a little-endian number of up to four bytes, last byte first: 80 BB 00 00 gives 0xBB80,
// 48000. The caller must have checked that the bytes are there.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint64_t Le64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(Le(b, at, 4)) | (static_cast<std::uint64_t>(Le(b, at + 4, 4)) << 32);
}

std::optional<AudioFileInfo> ReadWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    AudioFileInfo info;
    std::uint32_t byteRate = 0;
    std::optional<std::uint32_t> factSamples;
    std::optional<std::uint64_t> dataSize;
    // Walks the chunks after the 12-byte file header and stops at "data", so "fmt " and "fact"
    // count only when they come before it. Unknown chunks are skipped by their size.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = Le(b, at + 4, 4);
        std::size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (id == "fmt " && size >= 16 && available >= 16) {
            info.channels = static_cast<int>(Le(b, body + 2, 2));
            info.frequency = static_cast<int>(Le(b, body + 4, 4));
            byteRate = Le(b, body + 8, 4);
        } else if (id == "fact" && size >= 4 && available >= 4) {
            factSamples = Le(b, body, 4);
        } else if (id == "data") {
            dataSize = size < available ? size : available;  // a truncated file plays what it has
            break;
        }
        // A chunk of 5 bytes with its body at 20 is followed by the next one at 26.
        at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!dataSize || info.frequency <= 0 || info.channels <= 0 || byteRate == 0) return std::nullopt;
    // Compressed WAVs say how many samples they hold; plain PCM is measured by its bytes.
    info.lengthSeconds = factSamples ? static_cast<double>(*factSamples) / info.frequency
                                     : static_cast<double>(*dataSize) / byteRate;
    return info;
}

// The granule position of the last page of the stream: the number of samples in the whole stream.
std::optional<std::uint64_t> LastGranule(std::string_view b, std::uint32_t serial) {
    // Starts at the last place where a 27-byte page header still fits and steps back a byte at a
    // time; ReadOgg has made sure there are at least that many bytes. The serial number keeps
    // pages of other streams in the file out.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b.compare(at, 4, "OggS") == 0 && b[at + 4] == 0 && Le(b, at + 14, 4) == serial) {
            std::uint64_t granule = Le64(b, at + 6);
            if (granule != ~std::uint64_t{0}) return granule;  // -1 marks a page on which no packet ends
        }
        // Tested before the step back, since at is unsigned and would wrap around below 0.
        if (at == 0) return std::nullopt;
    }
}

std::optional<AudioFileInfo> ReadOgg(std::string_view b) {
    if (b.size() < 28 || b.substr(0, 4) != "OggS") return std::nullopt;
    std::size_t segments = static_cast<unsigned char>(b[26]);
    // The first packet follows the 27 fixed header bytes and the segment table, whose length is in
    // byte 26: with one segment it starts at 28.
    std::size_t packet = 27 + segments;
    std::uint32_t serial = Le(b, 14, 4);
    if (packet + 19 > b.size()) return std::nullopt;
    AudioFileInfo info;
    std::uint64_t preSkip = 0;
    std::uint64_t rate = 0;
    if (b.compare(packet, 7, "\x01vorbis") == 0 && packet + 16 <= b.size()) {
        info.format = AudioFileFormat::OggVorbis;
        info.channels = static_cast<unsigned char>(b[packet + 11]);
        info.frequency = static_cast<int>(Le(b, packet + 12, 4));
        rate = static_cast<std::uint64_t>(info.frequency);
    } else if (b.compare(packet, 8, "OpusHead") == 0) {
        info.format = AudioFileFormat::OggOpus;
        info.channels = static_cast<unsigned char>(b[packet + 9]);
        preSkip = Le(b, packet + 10, 2);
        info.frequency = 48000;  // Opus granules always count 48 kHz samples
        rate = 48000;
    } else {
        return std::nullopt;
    }
    if (info.frequency <= 0 || info.channels <= 0) return std::nullopt;
    auto granule = LastGranule(b, serial);
    if (!granule) return std::nullopt;
    // Opus counts the samples to be skipped at the start in its granules, so they come off first:
    // 48312 with a pre-skip of 312 is 1 second. A granule not above the pre-skip gives length 0
    // rather than wrapping around.
    info.lengthSeconds =
        *granule > preSkip ? static_cast<double>(*granule - preSkip) / static_cast<double>(rate) : 0;
    return info;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(std::string_view bytes) {
    if (auto wav = ReadWav(bytes)) return wav;
    return ReadOgg(bytes);
}

}  // namespace Platform
