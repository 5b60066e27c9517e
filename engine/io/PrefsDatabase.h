#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind the preference store: one table of key -> int or
// text, in WAL mode so a commit is one append and a killed process leaves the
// last whole transaction.
class PrefsDatabase {
public:
    // Busy: another process holds the file; it may pass. ReadOnly: the rows
    // were read but the file can never take a write. Unusable: damaged, or
    // not a store of ours.
    enum class Failure { None, Busy, ReadOnly, Unusable };

    // How long an operation waits for another process's lock: a frame never
    // waits; opening and the last commit before exit may.
    static constexpr int kNoWaitMs = 0;
    static constexpr int kPatientWaitMs = 2000;

    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the file, checks it whole and hands every row to `row`.
    // On failure the handle is closed and Error() says why; ReadOnly has
    // handed over the rows first.
    Failure Open(const std::filesystem::path& file,
                 const std::function<void(std::string_view, PrefValue)>& row);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    // One transaction: optionally wipe everything, then apply each change
    // (empty optional: delete the key). All or nothing.
    template <class Map>
    Failure Commit(bool deleteAll, const Map& changes);
    void SetWait(int milliseconds);
    // Copies the log into the main file (after a pause/quit commit).
    void Checkpoint();

    const std::string& Error() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::string m_error;

    Failure Fail(int rc, std::string_view what);
    Failure FailCommit(std::string_view what);
    bool Exec(const char* sql);
    bool Prepare();
    std::string CheckShape(); // empty when the table is ours or absent (then made)
    std::string CheckIntegrity(); // empty when sound
    bool LoadRows(const std::function<void(std::string_view, PrefValue)>& row);
    Failure Begin(bool deleteAll);
    bool Apply(std::string_view key, const std::optional<PrefValue>& value);
    Failure End();
};

template <class Map>
PrefsDatabase::Failure PrefsDatabase::Commit(bool deleteAll, const Map& changes) {
    if (Failure f = Begin(deleteAll); f != Failure::None) return f;
    for (const auto& [key, value] : changes) {
        if (!Apply(key, value)) return FailCommit("write");
    }
    return End();
}

} // namespace engine
