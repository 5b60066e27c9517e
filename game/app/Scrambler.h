#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The XOR scrambler of the packaged text assets. Its key is 16 lower-case ASCII letters; the key
// stream is the key's UTF-16LE encoding cut to 16 bytes, i.e. its first eight letters each
// followed by a zero byte, so bytes at odd offsets pass unchanged. Scrambling twice gives back
// the input, so one operation both scrambles and unscrambles.
class Scrambler {
public:
    static constexpr std::size_t kKeyLength = 16;
    static constexpr std::size_t kStreamLength = 16;

    static constexpr bool IsValidKey(std::string_view key)
    {
        if (key.size() != kKeyLength) return false;
        for (char c : key)
            if (c < 'a' || c > 'z') return false;
        return true;
    }

    // Nothing (and the reason in *error) unless the key is 16 lower-case ASCII letters.
    static std::optional<Scrambler> WithKey(std::string_view key, std::string* error = nullptr);

    // Byte form: byte i is combined with key stream byte i mod 16.
    void Apply(std::span<std::uint8_t> bytes) const;
    // The byte form as one character per byte.
    std::string Bytes(std::span<const std::uint8_t> bytes) const;
    std::string Bytes(std::string_view bytes) const;
    // Text form: the text's UTF-16LE bytes through the byte form, read back as UTF-16LE. The low
    // byte of code unit i meets key letter i mod 8 and the high byte passes, so surrogate pairs
    // stay pairs and the result is always a valid text again.
    std::u16string Text(std::u16string_view text) const;
    // The text form on UTF-8 texts (the game's strings); bytes that are not UTF-8 read as U+FFFD.
    std::string Text(std::string_view utf8) const;

    const std::array<std::uint8_t, kStreamLength>& KeyStream() const { return m_stream; }

private:
    explicit Scrambler(std::string_view key);

    std::array<std::uint8_t, kStreamLength> m_stream{};
};
