#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/PrefsDatabase.h"

namespace engine {

// The game's preference store: a SQLite file ("prefs.db" in the data folder).
// Reads come from a copy loaded at open, so a write is visible at once; the
// writes of a frame are committed together when the frame ends (and at pause
// and quit), so a killed process loses at most its last frame, never half of
// it. A frame never waits for another process's lock on the file: its
// writes are kept and saved by the first frame that finds the lock released.
// A file that is damaged, read-only or not a store of ours is moved aside
// and a new one holds what could still be read. Main thread only.
class SqlitePrefs final : public IPrefs, public IFrameSystem {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Empty path: prefs.db in the persistent data folder.
    explicit SqlitePrefs(std::filesystem::path file = {});
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(std::string_view key, int def = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view def = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Both IPrefs and IFrameSystem: commit now and checkpoint the log.
    void Flush() override;
    // Commits the writes so far as one transaction, held or not; no checkpoint.
    void CommitNow() override { Commit(); }
    // Commits the frame's writes as one transaction (unless held).
    void EndFrame() override;
    // While held, frames end without committing: their writes stay pending
    // (and read back at once) until the first frame ends after the release,
    // or a pause or quit commits them. A window holds the commits of the
    // frames before its first picture: a commit can wait for the disk to
    // flush the log, which that picture need not.
    void HoldCommits(bool hold) { m_held = hold; }
    // Runs after the other systems, so their end-of-frame writes join this frame.
    int Order() const override { return 1000; }

    // False when no file could be opened: values then live for this run only.
    bool Persistent() const { return m_db.IsOpen(); }
    const std::filesystem::path& FilePath() const { return m_file; }
    size_t PendingChanges() const { return m_pending.size() + (m_pendingDeleteAll ? 1 : 0); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::filesystem::path m_file;
    MemoryPrefs m_cache;
    PrefsDatabase m_db;
    std::unordered_map<std::string, std::optional<PrefValue>, Hash, std::equal_to<>> m_pending;
    bool m_pendingDeleteAll = false;
    bool m_commitFailing = false;
    bool m_replacing = false;
    bool m_held = false;

    void Open();
    PrefsDatabase::Failure OpenFile();
    void Replace();
    void MoveAside();
    void Record(std::string_view key, std::optional<PrefValue> value);
    void Commit();
};

} // namespace engine
