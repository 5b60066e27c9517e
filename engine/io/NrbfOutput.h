#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

// Little-endian byte sink for the binary stream.
class NrbfOutput {
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void I32(int32_t v) { Raw(&v, 4); }
    void I64(int64_t v) { Raw(&v, 8); }
    void F32(float v) { Raw(&v, 4); }
    void F64(double v) { Raw(&v, 8); }
    // Length as 7-bit groups, then the UTF-8 bytes.
    void String(std::string_view s);

    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
};

} // namespace engine
