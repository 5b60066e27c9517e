#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Packaged text assets (level files, decks, data grids), read as raw bytes
// from the asset roots. A missing or unreadable asset is none, with a log line
// for the unreadable case; the caller decides what its absence means.
class TextAssets {
public:
    static std::optional<std::vector<std::uint8_t>> Load(std::string_view relativePath);
};

} // namespace engine
