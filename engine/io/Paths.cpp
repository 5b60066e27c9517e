#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct PathState {
    std::mutex mutex;
    std::optional<std::filesystem::path> overridden;
    std::filesystem::path created; // last folder made sure of
};

PathState& State() {
    static PathState s;
    return s;
}

std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return std::nullopt;
    std::filesystem::path p(v);
    // Relative values are invalid by the base-directory convention and ignored.
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::filesystem::path HomeDir() {
    if (auto home = AbsoluteEnv("HOME")) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0')
        return pw->pw_dir;
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

void EnsureFolder(PathState& s, const std::filesystem::path& dir) {
    if (s.created == dir) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Paths: cannot create the data folder " + dir.string() + ": " + ec.message());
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
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    std::filesystem::path dir = s.overridden ? *s.overridden : DefaultPersistentDataPath();
    EnsureFolder(s, dir);
    return dir;
}

void Paths::SetPersistentDataPath(const std::filesystem::path& dir) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(dir, ec);
    s.overridden = ec ? dir : abs;
    s.created.clear();
}

void Paths::ClearPersistentDataPath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.overridden.reset();
    s.created.clear();
}

} // namespace engine
