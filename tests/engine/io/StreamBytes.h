/*
 * Builds a binary stream in memory through chained calls, each of which appends to one public byte
 * vector and returns the builder. The record helpers are made from the number and string writers,
 * so the order of calls is the order of bytes in the stream.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// Hand-assembles binary formatter streams byte by byte, for streams laid out
// the way the runtime writes them.
class StreamBytes {
public:
    StreamBytes& u8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    StreamBytes& u8s(std::initializer_list<uint8_t> vs) {
        bytes.insert(bytes.end(), vs);
        return *this;
    }
    StreamBytes& i32(int32_t v) { return raw(&v, 4); }
    StreamBytes& i64(int64_t v) { return raw(&v, 8); }
    StreamBytes& f32(float v) { return raw(&v, 4); }
    StreamBytes& f64(double v) { return raw(&v, 8); }
    // The length goes first, seven bits per byte from the low end, with the top bit set while more
    // follow: 300 becomes 0xAC 0x02.
    StreamBytes& str(const std::string& s) {
        size_t n = s.size();
        while (n >= 0x80) {
            u8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Record helpers.
    StreamBytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    StreamBytes& library(int32_t id, const std::string& name) { return u8(12).i32(id).str(name); }
    StreamBytes& string(int32_t id, const std::string& s) { return u8(6).i32(id).str(s); }
    StreamBytes& ref(int32_t id) { return u8(9).i32(id); }
    StreamBytes& end() { return u8(11); }

    std::vector<uint8_t> bytes;

private:
    // Copies the value as it lies in memory, so the byte order is the host's.
    StreamBytes& raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
};
