/*
 * Works out the folder for persistent data from an override or the environment, and makes it on
 * demand. The override, the last folder made and the last one that failed sit in one PathState
 * guarded by its mutex. Changing the override first waits for RecordWriter, then forgets both
 * remembered folders.
 */
#include "engine/io/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "engine/io/RecordWriter.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct PathState {
    std::mutex mutex;
    std::optional<std::filesystem::path> overridden;
    std::filesystem::path created; // last folder made sure of
    std::filesystem::path failed;  // last folder that could not be made, reported once
};

PathState& State() {
    static PathState s;
    return s;
}

// Unset, empty and relative values all give nullopt, so with XDG_DATA_HOME set to "data" the
// caller moves on to the home folder.
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return std::nullopt;
    std::filesystem::path p(v);
    // Relative values are invalid by the base-directory convention and ignored.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

// Tries HOME, then the user's entry in the password database, then the working directory.
std::filesystem::path HomeDir() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0')
        return pw->pw_dir;
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

// An empty result means that the path is now a directory.
std::string MakeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return {};
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) return "it is a file, not a folder";
    return ec ? ec.message() : "it cannot be made";
}

void EnsureFolder(PathState& s, const std::filesystem::path& dir) {
    if (s.created == dir) return;
    if (std::string problem = MakeFolder(dir); !problem.empty()) {
        // A failing folder is tried again on each call, but logged only when it differs from the
        // last one that failed.
        if (s.failed != dir) Log::Error("Paths: cannot use the data folder " + dir.string() + ": " + problem);
        s.failed = dir;
        return;
    }
    s.created = dir;
}

} // namespace

std::filesystem::path Paths::DefaultPersistentDataPath() {
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / "qorvane";
    return HomeDir() / ".local" / "share" / "qorvane";
}

std::filesystem::path Paths::PersistentDataPath() {
    // Asked before the lock is taken, because PersistentDataPathUnchecked locks the same
    // non-recursive mutex.
    const std::filesystem::path dir = PersistentDataPathUnchecked();
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureFolder(s, dir);
    return dir;
}

std::filesystem::path Paths::PersistentDataPathUnchecked() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    return s.overridden ? *s.overridden : DefaultPersistentDataPath();
}

std::string Paths::FolderProblem() {
    const std::filesystem::path dir = PersistentDataPathUnchecked();
    if (std::string problem = MakeFolder(dir); !problem.empty()) return problem;
    // Creating files in a folder takes both write and search permission on it.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

// Queued writes land in the folder they were made for before it changes (a test's folder
// may be removed right after).
void Paths::SetPersistentDataPath(const std::filesystem::path& dir) {
    RecordWriter::Get().Wait();
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    // Made absolute so that a later change of working directory does not move the folder.
    std::filesystem::path abs = std::filesystem::absolute(dir, ec);
    s.overridden = ec ? dir : abs;
    // The next PersistentDataPath call then checks the new folder, and a failure can be logged
    // afresh.
    s.created.clear();
    s.failed.clear();
}

void Paths::ClearPersistentDataPath() {
    RecordWriter::Get().Wait();
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.overridden.reset();
    s.created.clear();
    s.failed.clear();
}

} // namespace engine
