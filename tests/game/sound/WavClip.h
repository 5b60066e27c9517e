#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A strict reader for the plain PCM WAV files the sound assets must be: anything a common
// decoder might stumble on (wrong sizes, missing chunks, odd formats) is reported as an error.
struct WavClip {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }

    static std::optional<WavClip> Read(const std::string& path, std::string& error);
    static std::optional<WavClip> Parse(const std::string& bytes, std::string& error);
};
