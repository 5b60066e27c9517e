/*
 * Keeps preferences as rows of one SQLite table. Open checks the file, hands the stored ints and
 * strings to a callback and prepares the two write statements; after that a batch runs as Begin,
 * the Apply calls, then End. Classify sorts errors into Busy, ReadOnly or Unusable. A failure in
 * Open closes the connection, while one in Begin or End rolls back what is pending and leaves it
 * open for another try.
 */
#include "engine/io/PrefsDatabase.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

#include "engine/io/WriteProbe.h"

namespace engine {
namespace {
// Another process holding the file, a full disk or a failing read may pass and
// are no reason to move the file aside; a read-only, damaged or foreign file
// will never take a write.
PrefsDatabase::Failure Classify(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT: return PrefsDatabase::Failure::Busy;
    case SQLITE_READONLY: return PrefsDatabase::Failure::ReadOnly;
    default: return PrefsDatabase::Failure::Unusable;
    }
}

// The value column has no declared type, so SQLite keeps integers and text as they were bound and
// LoadRows can tell them apart.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
} // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

void PrefsDatabase::Close() {
    // Finalizing null does nothing, so Close may run on a half-opened or already closed object.
    sqlite3_finalize(m_put);
    sqlite3_finalize(m_delete);
    m_put = m_delete = nullptr;
    if (m_db != nullptr) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

PrefsDatabase::Failure PrefsDatabase::Fail(int rc, std::string_view what) {
    // The message belongs to the connection, so it is copied before Close.
    m_error = std::string(what) + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    Close();
    return Classify(rc);
}

bool PrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PrefsDatabase::Failure PrefsDatabase::Open(const std::filesystem::path& file,
                                           const std::function<void(std::string_view, PrefValue)>& row) {
    Close();
    m_error.clear();
    // NOMUTEX leaves out SQLite's locking of the connection, so callers must keep two threads from
    // using it at the same time.
    int rc = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, "open");
    sqlite3_extended_result_codes(m_db, 1);
    SetWait(kPatientWaitMs);
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        // A read-only file still delivers its rows, so the caller gets the stored values along
        // with the failure.
        const bool read = LoadRows(row);
        Close();
        m_error = "the file is read-only";
        return read ? Failure::ReadOnly : Failure::Unusable;
    }
    // The file is looked at before anything changes it: one not ours is kept as it was.
    if (std::string problem = CheckShape(); !problem.empty()) {
        // Read before Close drops the connection. SQLITE_OK means the queries worked and the table
        // itself has the wrong shape.
        const int code = sqlite3_extended_errcode(m_db);
        Close();
        m_error = problem;
        return code == SQLITE_OK ? Failure::Unusable : Classify(code);
    }
    // NORMAL: a commit survives the process being killed; the checkpoint at
    // pause and quit makes it survive power loss as well.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL"))
        return Fail(sqlite3_extended_errcode(m_db), "set up");
    if (std::string problem = CheckIntegrity(); !problem.empty()) {
        // A bad verdict from a check that ran leaves SQLITE_OK, which Classify turns into
        // Unusable; a locked file still counts as Busy.
        int code = sqlite3_extended_errcode(m_db);
        Close();
        m_error = "integrity check: " + problem;
        return Classify(code);
    }
    if (!LoadRows(row)) return Fail(sqlite3_extended_errcode(m_db), "read");
    if (!Prepare()) return Fail(sqlite3_extended_errcode(m_db), "prepare");
    SetWait(kNoWaitMs);
    return Failure::None;
}

void PrefsDatabase::SetWait(int milliseconds) {
    if (m_db != nullptr) sqlite3_busy_timeout(m_db, milliseconds);
}

// A table of another shape under our name would refuse every write; it is
// looked at before anything is written, so an absent table is made and one
// that is there is left as it is.
std::string PrefsDatabase::CheckShape() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &st, nullptr) != SQLITE_OK)
        return std::string("shape check: ") + sqlite3_errmsg(m_db);
    std::vector<std::pair<std::string, int>> columns;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        columns.emplace_back(name ? name : "", sqlite3_column_int(st, 1));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return std::string("shape check: ") + sqlite3_errmsg(m_db);
    if (columns.empty()) return Exec(kCreateTable) ? "" : std::string("create table: ") + sqlite3_errmsg(m_db);
    // pk is the column's place in the primary key, counted from 1, and 0 for a column outside it.
    const std::vector<std::pair<std::string, int>> ours = {{"key", 1}, {"value", 0}};
    if (columns == ours) return "";
    std::string found;
    for (const auto& [name, pk] : columns) found += (found.empty() ? "" : ", ") + name;
    return "the prefs table has other columns (" + found + ")";
}

std::string PrefsDatabase::CheckIntegrity() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(m_db);
    std::string problem;
    if (sqlite3_step(st) != SQLITE_ROW) {
        problem = sqlite3_errmsg(m_db);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // quick_check answers with the single row "ok" for a sound file; otherwise the first
        // problem it lists is kept.
        if (text == nullptr || std::string_view(text) != "ok") problem = text ? text : "no verdict";
    }
    sqlite3_finalize(st);
    return problem;
}

bool PrefsDatabase::LoadRows(const std::function<void(std::string_view, PrefValue)>& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The view points into SQLite's memory and ends with the next step, so the callback must
        // copy a key it wants to keep.
        std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                             static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int type = sqlite3_column_type(st, 1);
        if (type == SQLITE_INTEGER) {
            row(key, static_cast<int>(sqlite3_column_int64(st, 1)));
        } else if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            row(key, std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 1))));
        }
    }
    sqlite3_finalize(st);
    // False means reading broke off, though the rows before that have already reached the
    // callback.
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Prepare() {
    return sqlite3_prepare_v3(m_db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_put, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &m_delete,
                              nullptr) == SQLITE_OK;
}

PrefsDatabase::Failure PrefsDatabase::FailCommit(std::string_view what) {
    // Message and code are taken before ROLLBACK replaces them.
    m_error = std::string(what) + ": " + sqlite3_errmsg(m_db);
    const int code = sqlite3_extended_errcode(m_db);
    // After some errors, such as a full disk, SQLite may have rolled back by itself; autocommit is
    // then on again and there is nothing to undo.
    if (sqlite3_get_autocommit(m_db) == 0) Exec("ROLLBACK");
    return Classify(code);
}

PrefsDatabase::Failure PrefsDatabase::Begin(bool deleteAll) {
    if (m_db == nullptr) {
        m_error = "not open";
        return Failure::Unusable;
    }
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here, before a row is
    // touched.
    if (!Exec("BEGIN IMMEDIATE")) return FailCommit("begin");
    WriteProbe::Hit("preference transaction begun");
    // Clearing shares the transaction with the writes that follow, so a rollback brings the old
    // rows back.
    if (deleteAll && !Exec("DELETE FROM prefs")) return FailCommit("clear");
    return Failure::None;
}

// An absent value deletes the key. The statements exist only after a successful Open, and a false
// result leaves the transaction open.
bool PrefsDatabase::Apply(std::string_view key, const std::optional<PrefValue>& value) {
    sqlite3_stmt* st = value ? m_put : m_delete;
    sqlite3_reset(st);
    // SQLITE_STATIC makes no copy, so key and value must stay in place until the step is done; the
    // bindings are cleared afterwards so that the kept statement holds no stale pointers.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(&*value))
            sqlite3_bind_int(st, 2, *i);
        else {
            const std::string& s = std::get<std::string>(*value);
            sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    bool ok = sqlite3_step(st) == SQLITE_DONE;
    // The error code stays readable: reset would report it again, clearing nothing.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (ok) WriteProbe::Hit("preference written");
    return ok;
}

PrefsDatabase::Failure PrefsDatabase::End() {
    if (!Exec("COMMIT")) return FailCommit("commit");
    WriteProbe::Hit("preferences committed");
    return Failure::None;
}

void PrefsDatabase::Checkpoint() {
    // PASSIVE moves what it can from the log into the database without waiting for readers or
    // writers.
    if (m_db != nullptr) sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace engine
