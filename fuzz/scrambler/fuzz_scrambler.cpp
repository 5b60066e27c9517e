// The data-asset scrambler: the first 16 bytes are a key (refused or used),
// the rest is scrambled; scrambling twice gives the input back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "game/app/Scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t keyLength = size < Scrambler::kKeyLength ? size : Scrambler::kKeyLength;
    auto s = Scrambler::WithKey(std::string_view(reinterpret_cast<const char*>(data), keyLength));
    if (!s) return 0;
    std::vector<uint8_t> bytes(data + keyLength, data + size);
    const std::vector<uint8_t> original = bytes;
    s->Apply(std::span(bytes));
    s->Apply(std::span(bytes));
    if (bytes != original) std::abort();
    return 0;
}
