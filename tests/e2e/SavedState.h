/*
 * Turns a data folder into two sorted maps that can be compared and printed. Of reads the
 * database's rows through PrefsOf, then walks the folder and describes each other entry through
 * Managers. Equality compares both maps, and the stream operator lists them.
 */
#pragma once
// What a game session leaves in its data folder, read without the engine: the
// preference rows, and each other entry by name with the managers its record
// file holds (the fields no random draw decides).
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/io/FileBytes.h"
#include "engine/io/Nrbf.h"

namespace qvtest {

struct SavedState {
    std::map<std::string, std::string> prefs; // key -> "int 5" / "text 10"
    std::map<std::string, std::string> files; // entry -> what it holds

    // The database and its side files are compared by their rows, not as files.
    static bool IsStoreFile(const std::string& name) {
        return name == "prefs.db" || name == "prefs.db-wal" || name == "prefs.db-shm";
    }

    static std::map<std::string, std::string> PrefsOf(const std::filesystem::path& db) {
        std::map<std::string, std::string> rows;
        sqlite3* h = nullptr;
        // Without the create flag, a missing database is not made by looking at it; the map just
        // stays empty.
        if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, "SELECT key, typeof(value), value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                    // The stored type is part of the value, so an integer 5 reads "integer 5" and
                    // differs from "text 5".
                    rows[k ? k : ""] = std::string(t ? t : "") + " " + (v ? v : "");
                }
            }
            // Finalizing null does nothing, so a failed prepare needs no branch of its own.
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
        return rows;
    }

    static std::string Managers(const std::filesystem::path& file) {
        const engine::FileBytes bytes = engine::FileBytes::Read(file);
        if (bytes.outcome != engine::FileBytes::Outcome::Read) return "unreadable";
        auto root = engine::Nrbf::Read(bytes.bytes);
        // Anything that is not a record list is reduced to its length, so two such files of equal
        // size compare equal.
        if (!root || !root.value().AsList()) return std::to_string(bytes.bytes.size()) + " bytes";
        std::string out;
        for (const engine::NrbfValue& item : root.value().AsList()->Items()) {
            const engine::NrbfRecord* r = item.AsRecord();
            if (!r) continue;
            // A record with id 3, position 0 and cash "100" gives "[id 3 at 0 for 100]"; an empty
            // list gives an empty string.
            out += "[id " + std::to_string(r->GetInt("id", -1)) + " at " + std::to_string(r->GetInt("assignedPos", -9)) +
                   " for " + r->GetString("hiredCash", "?") + "]";
        }
        return out;
    }

    static SavedState Of(const std::filesystem::path& dataDir) {
        SavedState s;
        s.prefs = PrefsOf(dataDir / "prefs.db");
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir, ec)) {
            const std::string name = e.path().lexically_relative(dataDir).string();
            if (IsStoreFile(name)) continue;
            // is_regular_file follows links, so symlinks need their own check.
            s.files[name] = e.is_regular_file() && !e.is_symlink() ? Managers(e.path()) : "not a plain file";
        }
        return s;
    }

    bool operator==(const SavedState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SavedState& s) {
    os << "prefs:";
    for (const auto& [k, v] : s.prefs) os << "\n  " << k << " = " << v;
    os << "\nfiles:";
    for (const auto& [k, v] : s.files) os << "\n  " << k << ": " << v;
    return os;
}

} // namespace qvtest
