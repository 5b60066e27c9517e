/*
 * Turns a signal into a complete WAV image in memory, then writes it to disk in one call. The
 * header goes first, built from little-endian helpers, and the samples follow as 16-bit PCM.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

// Low byte first, as RIFF requires on any host: 0x1234 becomes 34 12.
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

std::int16_t ToPcm(double sample) {
    // Clamping first keeps the result within ±32767, so the narrowing cast cannot wrap; 0.5 gives
    // 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
}

}  // namespace

bool WavWriter::Write(const std::string& path, const Signal& signal, std::string& error) {
    constexpr std::uint16_t kChannels = 1, kBits = 16, kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(signal.Size() * kBlockAlign);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size omits its own 8-byte tag and size field: 44 - 8 = 36.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVE";
    bytes += "fmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, kChannels);
    PutU32(bytes, kSampleRate);
    PutU32(bytes, kSampleRate * kBlockAlign);
    PutU16(bytes, kBlockAlign);
    PutU16(bytes, kBits);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (double s : signal.Samples()) PutU16(bytes, static_cast<std::uint16_t>(ToPcm(s)));

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open also lands here, since writing to a failed stream fails.
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace synth
