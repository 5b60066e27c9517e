/*
 * Turns the bytes of a WAV file into its format fields and 16-bit samples, or into a reason for
 * refusing it. Read loads the whole file and hands it to Parse, which checks the RIFF header and
 * then walks the chunks in file order, skipping unknown ones. The format has to come before the
 * data, because the samples are checked against it. A refusal returns nullopt with the error set;
 * success leaves the error as it was.
 */
#include "tests/game/sound/WavClip.h"

#include <fstream>
#include <sstream>

namespace {

// Little-endian, so 44 AC 00 00 reads as 44100. Each byte passes through uint8_t because a signed
// char would spread its sign into the higher bits. The caller makes sure that four bytes are
// there.
std::uint32_t U32(const std::string& b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavClip> WavClip::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "missing";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Parse(bytes.str(), error);
}

std::optional<WavClip> WavClip::Parse(const std::string& b, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The RIFF size leaves out its own first eight bytes: a file of 1044 bytes must say 1036.
    if (U32(b, 4) != b.size() - 8) {
        error = "RIFF size " + std::to_string(U32(b, 4)) + " does not match file size " + std::to_string(b.size());
        return std::nullopt;
    }
    WavClip clip;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) {
            error = "chunk '" + id + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "fmt chunk too short";
                return std::nullopt;
            }
            clip.format = U16(b, body);
            clip.channels = U16(b, body + 2);
            clip.sampleRate = static_cast<int>(U32(b, body + 4));
            const std::uint32_t byteRate = U32(b, body + 8);
            const std::uint16_t blockAlign = U16(b, body + 12);
            clip.bitsPerSample = U16(b, body + 14);
            // For 16-bit mono at 22050 Hz the block is 2 bytes and the rate 44100 bytes a second.
            if (blockAlign != clip.channels * clip.bitsPerSample / 8 ||
                byteRate != std::uint32_t(clip.sampleRate) * blockAlign) {
                error = "inconsistent byte rate or block align";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data chunk before fmt chunk";
                return std::nullopt;
            }
            if (clip.bitsPerSample != 16 || size % 2) {
                error = "data is not whole 16-bit samples";
                return std::nullopt;
            }
            for (size_t i = 0; i < size; i += 2) clip.samples.push_back(static_cast<std::int16_t>(U16(b, body + i)));
            haveData = true;
        }
        // RIFF pads odd chunks to an even length, so a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    return clip;
}
