#include "engine/io/SqlitePrefs.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DamagedFile.h"
#include "engine/io/Paths.h"
#include "engine/io/RecordWriter.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) {
    return p.string() + suffix;
}

} // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file)
    : m_file(file.empty() ? Paths::PersistentDataPath() / kFileName : std::move(file)) {
    Open();
    Engine::Get().AddSystem(this);
}

SqlitePrefs::~SqlitePrefs() {
    Engine::Get().RemoveSystem(this);
    // The last chance to save: worth waiting a little for another process's lock.
    m_db.SetWait(PrefsDatabase::kPatientWaitMs);
    Commit();
    if (PendingChanges() > 0)
        Log::Error("Prefs: " + std::to_string(PendingChanges()) + " change(s) could not be saved to " +
                   m_file.string() + " (" + m_db.Error() + ")");
    m_db.Close();
}

PrefsDatabase::Failure SqlitePrefs::OpenFile() {
    m_cache.DeleteAll();
    auto load = [this](std::string_view key, PrefValue v) {
        if (auto* i = std::get_if<int>(&v))
            m_cache.SetInt(key, *i);
        else
            m_cache.SetString(key, std::get<std::string>(v));
    };
    const PrefsDatabase::Failure f = m_db.Open(m_file, load);
    if (f != PrefsDatabase::Failure::None && f != PrefsDatabase::Failure::ReadOnly) m_cache.DeleteAll();
    return f;
}

void SqlitePrefs::Open() {
    const PrefsDatabase::Failure f = OpenFile();
    if (f == PrefsDatabase::Failure::None) return;
    if (f == PrefsDatabase::Failure::Busy) {
        // The other process's file is left alone.
        Log::Error("Prefs: " + m_file.string() + " is held by another process (" + m_db.Error() +
                   "); preferences will not be kept this run");
        return;
    }
    Replace();
}

// The unusable file is kept for inspection and a new one takes its place,
// holding whatever could still be read from the old one.
void SqlitePrefs::Replace() {
    Log::Error("Prefs: cannot use " + m_file.string() + " (" + m_db.Error() + "); moving it aside" +
               (m_cache.Count() > 0 ? " and saving what it held into a new one" : " and starting empty"));
    m_db.Close();
    MoveAside();
    MemoryPrefs kept = m_cache;
    if (OpenFile() != PrefsDatabase::Failure::None) {
        m_db.Close();
        m_cache = std::move(kept);
        Log::Error("Prefs: cannot create " + m_file.string() + " (" + m_db.Error() +
                   "); preferences will not be kept this run");
        return;
    }
    m_cache = std::move(kept);
    m_pending.clear();
    m_cache.ForEach([this](const std::string& key, const PrefValue& value) { m_pending.emplace(key, value); });
    m_pendingDeleteAll = false;
    m_replacing = true;
    Commit();
    m_replacing = false;
}

// With its log: a log left beside a new file would be replayed into it.
void SqlitePrefs::MoveAside() {
    std::error_code ec;
    const std::optional<std::filesystem::path> aside = DamagedFile::MoveAside(m_file);
    if (aside && std::filesystem::exists(WithSuffix(m_file, "-wal"), ec))
        std::filesystem::rename(WithSuffix(m_file, "-wal"), WithSuffix(*aside, "-wal"), ec);
    std::filesystem::remove(WithSuffix(m_file, "-shm"), ec);
}

int SqlitePrefs::GetInt(std::string_view key, int def) const { return m_cache.GetInt(key, def); }

std::string SqlitePrefs::GetString(std::string_view key, std::string_view def) const {
    return m_cache.GetString(key, def);
}

bool SqlitePrefs::HasKey(std::string_view key) const { return m_cache.HasKey(key); }

void SqlitePrefs::Record(std::string_view key, std::optional<PrefValue> value) {
    auto it = m_pending.find(key);
    if (it != m_pending.end())
        it->second = std::move(value);
    else
        m_pending.emplace(std::string(key), std::move(value));
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    m_cache.SetInt(key, value);
    Record(key, value);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    m_cache.SetString(key, value);
    Record(key, std::string(value));
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    if (!m_cache.HasKey(key)) return; // the copy holds every stored and pending key
    m_cache.DeleteKey(key);
    Record(key, std::nullopt);
}

void SqlitePrefs::DeleteAll() {
    m_cache.DeleteAll();
    m_pending.clear();
    m_pendingDeleteAll = true;
}

void SqlitePrefs::Commit() {
    if (m_pending.empty() && !m_pendingDeleteAll) return;
    if (!m_db.IsOpen()) {
        // Memory-only run: the copy is all there is.
        m_pending.clear();
        m_pendingDeleteAll = false;
        return;
    }
    // Record files written this frame go to the disk first: a kill between the two must not
    // keep what a change cost (coins, cash) while losing what it bought (a roster entry).
    RecordWriter::Get().Wait();
    const PrefsDatabase::Failure f = m_db.Commit(m_pendingDeleteAll, m_pending);
    if (f == PrefsDatabase::Failure::ReadOnly || f == PrefsDatabase::Failure::Unusable) {
        // Retrying would lose every later write too.
        if (!m_replacing) {
            Replace();
            return;
        }
        Log::Error("Prefs: the new " + m_file.string() + " cannot be written either (" + m_db.Error() +
                   "); preferences will not be kept this run");
        m_db.Close();
        m_pending.clear();
        m_pendingDeleteAll = false;
        return;
    }
    if (f != PrefsDatabase::Failure::None) {
        // Kept for the next frame; one line per failing stretch, not per frame.
        if (!m_commitFailing) Log::Error("Prefs: cannot save preferences yet (" + m_db.Error() + "); will retry");
        m_commitFailing = true;
        return;
    }
    if (m_commitFailing) Log::Info("Prefs: saving preferences works again");
    m_commitFailing = false;
    m_pending.clear();
    m_pendingDeleteAll = false;
}

void SqlitePrefs::EndFrame() {
    if (!m_held) Commit();
}

// Pause and quit are no frame: worth waiting a little for another process's lock.
void SqlitePrefs::Flush() {
    m_db.SetWait(PrefsDatabase::kPatientWaitMs);
    Commit();
    m_db.Checkpoint();
    m_db.SetWait(PrefsDatabase::kNoWaitMs);
}

} // namespace engine
