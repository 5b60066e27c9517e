/*
 * Applies a repeating 16-byte XOR stream to bytes or text. WithKey is the way to obtain an object
 * from a key, and the byte and text forms then share its stream, which no method changes.
 */
#include "game/app/Scrambler.h"

#include <cstring>

#include "game/app/Utf16.h"

Scrambler::Scrambler(std::string_view key)
{
    // Reads eight letters without checking the length, so the key must have passed IsValidKey. A
    // key starting "abcd" gives a, 0, b, 0, c, 0, d, 0.
    for (std::size_t i = 0; i < kStreamLength / 2; ++i) m_stream[2 * i] = static_cast<std::uint8_t>(key[i]);
}

std::optional<Scrambler> Scrambler::WithKey(std::string_view key, std::string* error)
{
    if (!IsValidKey(key)) {
        if (error) *error = "a scramble key is 16 lower-case letters a-z, not \"" + std::string(key) + "\"";
        return std::nullopt;
    }
    return Scrambler(key);
}

void Scrambler::Apply(std::span<std::uint8_t> bytes) const
{
    // Whole 16-byte blocks as two 64-bit words; plain pointers keep unoptimised builds quick too.
    std::uint64_t low, high;
    // Copying with memcpy avoids unaligned access, and XOR works the same in either byte order.
    std::memcpy(&low, m_stream.data(), 8);
    std::memcpy(&high, m_stream.data() + 8, 8);
    std::uint8_t* p = bytes.data();
    std::size_t whole = bytes.size() - bytes.size() % kStreamLength;
    for (std::size_t i = 0; i < whole; i += kStreamLength) {
        std::uint64_t a, b;
        std::memcpy(&a, p + i, 8);
        std::memcpy(&b, p + i + 8, 8);
        a ^= low;
        b ^= high;
        std::memcpy(p + i, &a, 8);
        std::memcpy(p + i + 8, &b, 8);
    }
    // For 37 bytes, 32 go through the block loop and 5 remain; the stream restarts at 0 because 32
    // is a multiple of 16.
    for (std::size_t i = whole; i < bytes.size(); ++i) p[i] ^= m_stream[i - whole];
}

std::string Scrambler::Bytes(std::string_view bytes) const
{
    std::string out(bytes);
    Apply(std::span(reinterpret_cast<std::uint8_t*>(out.data()), out.size()));
    return out;
}

std::string Scrambler::Bytes(std::span<const std::uint8_t> bytes) const
{
    return Bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::u16string Scrambler::Text(std::u16string_view text) const
{
    std::u16string out(text);
    // Unit 9 sits at byte 18, and 18 mod 16 is 2, the second key letter.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] ^= m_stream[(2 * i) % kStreamLength];
    return out;
}

std::string Scrambler::Text(std::string_view utf8) const { return Utf16::ToUtf8(Text(Utf16::FromUtf8(utf8))); }
