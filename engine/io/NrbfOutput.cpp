/*
 * Writes the length low group first, a set high bit meaning more follows: 300 becomes 0xAC 0x02.
 */
#include "engine/io/NrbfOutput.h"

namespace engine {

void NrbfOutput::String(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        U8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    U8(static_cast<uint8_t>(n));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

} // namespace engine
