#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Bounds-checked little-endian reads over untrusted bytes. After the first
// failure every read fails and Error() names the offset.
class NrbfInput {
public:
    explicit NrbfInput(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool U8(uint8_t& v);
    bool I32(int32_t& v);
    bool I64(int64_t& v);
    bool F32(float& v);
    bool F64(double& v);
    bool Bytes(size_t n, const uint8_t*& p);
    // Length-prefixed UTF-8 string.
    bool String(std::string& s);
    // A count that must be >= 0 and leave room for `minBytesEach` bytes per item.
    bool Count(int32_t& n, size_t minBytesEach, const char* what);

    bool Fail(const std::string& why);
    size_t Offset() const { return m_pos; }
    size_t Remaining() const { return m_bytes.size() - m_pos; }
    size_t Size() const { return m_bytes.size(); }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    std::string m_error;
};

} // namespace engine
