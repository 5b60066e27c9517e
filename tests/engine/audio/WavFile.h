/*
 * Builds small WAV files in memory for the audio tests, either from given samples or as a
 * generated tone. Numbers are written byte by byte, lowest first, as the format demands, so the
 * result does not depend on the host's byte order.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

// A 16-bit PCM WAV of these samples (interleaved when `channels` > 1).
inline std::string WavFile(const std::vector<std::int16_t>& samples, int rate = 22050, int channels = 1) {
    std::string out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // Counts all that follows this field: the 44-byte header less its first 8, plus the data. Two
    // samples give 36 + 4 = 40 in a file of 48 bytes.
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(bytes);
    for (std::int16_t v : samples) u16(static_cast<std::uint16_t>(v));
    return out;
}

// A mono 16-bit PCM WAV of a quiet tone, `seconds` long.
inline std::string WavFile(double seconds, int rate = 22050) {
    // The cast drops a part sample: 0.05 s at 22050 Hz is 1102.5, so 1102 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(2000 * std::sin(static_cast<double>(i) * 0.1));
    return WavFile(samples, rate);
}

} // namespace qvtest
