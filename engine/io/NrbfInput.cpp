/*
 * Each read ends in Bytes, the one place that checks the room left and moves m_pos. Fail keeps the
 * first message, and its text doubles as the failed state.
 */
#include "engine/io/NrbfInput.h"

#include <cstring>

namespace engine {

bool NrbfInput::Fail(const std::string& why) {
    if (m_error.empty()) m_error = why + " at byte " + std::to_string(m_pos);
    return false;
}

bool NrbfInput::Bytes(size_t n, const uint8_t*& p) {
    if (Failed()) return false;
    // Compared with what is left, not added to m_pos, so a huge n cannot overflow.
    if (n > Remaining()) return Fail("truncated stream");
    p = m_bytes.data() + m_pos;
    m_pos += n;
    return true;
}

bool NrbfInput::U8(uint8_t& v) {
    const uint8_t* p;
    if (!Bytes(1, p)) return false;
    v = *p;
    return true;
}

namespace {
template <class T>
bool ReadRaw(NrbfInput& in, T& v) {
    const uint8_t* p;
    if (!in.Bytes(sizeof(T), p)) return false;
    std::memcpy(&v, p, sizeof(T));
    return true;
}
} // namespace

bool NrbfInput::I32(int32_t& v) { return ReadRaw(*this, v); }
bool NrbfInput::I64(int64_t& v) { return ReadRaw(*this, v); }
bool NrbfInput::F32(float& v) { return ReadRaw(*this, v); }
bool NrbfInput::F64(double& v) { return ReadRaw(*this, v); }

bool NrbfInput::String(std::string& s) {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b;
        if (!U8(b)) return false;
        // The fifth byte may hold three bits and no continuation bit, so a length stays below 2^31
        // and the loop ends.
        if (shift == 28 && b > 0x07) return Fail("bad string length");
        len |= static_cast<uint32_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) break;
    }
    const uint8_t* p;
    if (!Bytes(len, p)) return false;
    s.assign(reinterpret_cast<const char*>(p), len);
    return true;
}

bool NrbfInput::Count(int32_t& n, size_t minBytesEach, const char* what) {
    if (!I32(n)) return false;
    if (n < 0) return Fail(std::string("negative ") + what);
    // Dividing avoids an overflow: with 20 bytes left and 8 per item, at most 2 items pass. A
    // minBytesEach of zero skips the check.
    if (minBytesEach > 0 && static_cast<size_t>(n) > Remaining() / minBytesEach)
        return Fail(std::string(what) + " larger than the stream");
    return true;
}

} // namespace engine
