#include "engine/io/SqlitePrefs.h"

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::filesystem::path FreeName(const std::filesystem::path& base) {
    std::error_code ec;
    std::filesystem::path candidate = base;
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n)
        candidate = base.string() + "-" + std::to_string(n);
    return candidate;
}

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
    Commit();
    m_db.Close();
}

bool SqlitePrefs::OpenFile() {
    m_cache.DeleteAll();
    auto load = [this](std::string_view key, PrefValue v) {
        if (auto* i = std::get_if<int>(&v))
            m_cache.SetInt(key, *i);
        else
            m_cache.SetString(key, std::get<std::string>(v));
    };
    PrefsDatabase::Failure f = m_db.Open(m_file, load);
    if (f == PrefsDatabase::Failure::None) return true;
    m_cache.DeleteAll();
    if (f == PrefsDatabase::Failure::Busy) {
        Log::Error("Prefs: " + m_file.string() + " is held by another process (" + m_db.Error() +
                   "); preferences will not be kept this run");
        return true; // leave the other process's file alone
    }
    return false;
}

void SqlitePrefs::Open() {
    if (OpenFile()) return;
    Log::Error("Prefs: cannot use " + m_file.string() + " (" + m_db.Error() + "); moving it aside and starting empty");
    MoveAside();
    if (!OpenFile())
        Log::Error("Prefs: cannot create " + m_file.string() + " (" + m_db.Error() +
                   "); preferences will not be kept this run");
}

// The unusable file is kept for inspection, with its log: a log left beside a
// new file would be replayed into it.
void SqlitePrefs::MoveAside() {
    std::error_code ec;
    const std::filesystem::path aside = FreeName(WithSuffix(m_file, (".corrupt-" + TimeStamp()).c_str()));
    if (std::filesystem::exists(m_file, ec)) {
        std::filesystem::rename(m_file, aside, ec);
        if (ec)
            Log::Error("Prefs: cannot move " + m_file.string() + " aside: " + ec.message());
        else
            Log::Error("Prefs: kept the unusable file as " + aside.string());
    }
    if (std::filesystem::exists(WithSuffix(m_file, "-wal"), ec))
        std::filesystem::rename(WithSuffix(m_file, "-wal"), WithSuffix(aside, "-wal"), ec);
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
    if (!m_db.Commit(m_pendingDeleteAll, m_pending)) {
        // Kept for the next frame; one line per failing stretch, not per frame.
        if (!m_commitFailing) Log::Error("Prefs: cannot save preferences (" + m_db.Error() + "); will retry");
        m_commitFailing = true;
        return;
    }
    if (m_commitFailing) Log::Info("Prefs: saving preferences works again");
    m_commitFailing = false;
    m_pending.clear();
    m_pendingDeleteAll = false;
}

void SqlitePrefs::EndFrame() { Commit(); }

void SqlitePrefs::Flush() {
    Commit();
    m_db.Checkpoint();
}

} // namespace engine
