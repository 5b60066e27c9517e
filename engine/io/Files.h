#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileBytes.h"

namespace engine {

// Whole-file access inside the persistent data folder. Names are relative to
// that folder ("chest_list_Common", "saves/slot1"); a name that could reach
// outside it (absolute, or with a ".." part) is refused and logged.
class Files {
public:
    // Every call that names a file first waits for the queued writes, so it
    // sees the files as they were written.
    // Plain files only, up to FileBytes::kDefaultCap; an unreadable one is
    // logged. A refused name reads as missing.
    static FileBytes Read(std::string_view name);
    // Empty when the file is missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadAll(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);

    // Writes a temporary file beside the target, syncs it and renames it over
    // the old one, so a crash leaves either the old or the new file whole.
    static bool WriteAtomic(std::string_view name, std::span<const uint8_t> bytes);
    static bool WriteAtomic(std::string_view name, std::string_view text);
    // The same write handed to the background writer (RecordWriter), for callers
    // that keep their state in memory and need no answer; a failure is logged.
    // False only for a refused name.
    static bool WriteQueued(std::string_view name, std::vector<uint8_t> bytes);
    // The write itself, at a resolved path; the background writer's entry.
    static bool WriteAtomicAt(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    // Renames an unusable file out of the way (see DamagedFile); false when
    // it could not be moved.
    static bool KeepAside(std::string_view name);

    // Removes the temporary files of writes that a killed process left behind
    // anywhere in the data folder; a write still in progress in another
    // process is left alone. Run once at start.
    static void RemoveLeftovers();
    // Whether a file name has the form of such a temporary file.
    static bool IsLeftoverName(std::string_view fileName);

    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(std::string_view name);
    static bool Exists(std::string_view name);

    // The full path of a name, or empty when the name is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    static bool IsSafeName(std::string_view name);
};

} // namespace engine
