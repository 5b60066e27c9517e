#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// A file the game cannot use is kept for inspection under a name of its own
// ("prefs.db.corrupt-20250101-120000", "-2", ... when taken) instead of being
// overwritten, so whatever it still holds can be recovered by hand.
class DamagedFile {
public:
    // The free ".corrupt-<time>" name beside `file`.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // Renames `file` to its aside name and logs both; the new name, or none
    // when there was nothing to move or the rename failed (also logged).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};

} // namespace engine
