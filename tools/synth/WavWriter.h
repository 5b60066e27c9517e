#pragma once

#include "tools/synth/Signal.h"

#include <string>

namespace synth {

// Writes a plain RIFF/WAVE file: one "fmt " chunk (PCM, mono, 16-bit) and one "data" chunk.
class WavWriter {
public:
    static bool Write(const std::string& path, const Signal& signal, std::string& error);
};

}  // namespace synth
