/*
 * Holds the process-wide game server address and builds request urls from it. The command line is
 * tried first, then the environment, and both go through SetServer, which trims and normalises the
 * host. An empty setting means offline, while an unset one makes the next read load the
 * environment.
 */
#include "engine/net/HttpSettings.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Unset until a server is chosen; while unset, the environment decides on first use.
std::optional<std::string>& Chosen() {
    static std::optional<std::string> server;
    return server;
}

std::string& ServerSetting() {
    // SetServer stores a string even when it refuses the host, so the dereference below has a
    // value.
    if (!Chosen()) HttpSettings::LoadEnvironment();
    return *Chosen();
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The base every game-server url starts with, or nothing for a host we must not use.
std::optional<std::string> NormalizeHost(std::string_view host) {
    std::string base(host);
    if (base.find("://") == std::string::npos) base = "http://" + base;
    if (!HttpUrl::IsWeb(base) || base.find_first_of("?# ") != std::string::npos) return std::nullopt;
    while (base.ends_with('/')) base.pop_back();
    return base;
}

// The first usable flag wins. An equals sign with nothing after it still counts as a value, so it
// selects offline without consulting the environment.
std::optional<std::string> FlagValue(int argc, const char* const* argv) {
    const std::string withEquals = std::string(HttpSettings::kFlag) + "=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == HttpSettings::kFlag) {
            if (i + 1 < argc && argv[i + 1]) return std::string(argv[i + 1]);
            Log::Warning("--server needs a value; ignored");
        } else if (arg.starts_with(withEquals)) {
            return std::string(arg.substr(withEquals.size()));
        }
    }
    return std::nullopt;
}

} // namespace

void HttpSettings::Configure(int argc, const char* const* argv) {
    if (auto flag = FlagValue(argc, argv)) {
        SetServer(*flag);
        return;
    }
    LoadEnvironment();
}

void HttpSettings::LoadEnvironment() {
    const char* env = std::getenv(std::string(kEnvironmentVariable).c_str());
    SetServer(env ? env : "");
}

bool HttpSettings::SetServer(std::string_view host) {
    host = Trim(host);
    // Cleared before the checks, so a refused host leaves the game offline rather than on the
    // previous server.
    Chosen() = std::string();
    if (host.empty()) {
        Log::Info("No game server set: running offline");
        return true;
    }
    auto base = NormalizeHost(host);
    if (!base) {
        Log::Warning("Game server \"" + std::string(host) + "\" is not an http(s) host: running offline");
        return false;
    }
    Chosen() = std::move(*base);
    Log::Info("Game server: " + *Chosen());
    return true;
}

const std::string& HttpSettings::Server() { return ServerSetting(); }

bool HttpSettings::IsOnline() { return !ServerSetting().empty(); }

std::string HttpSettings::ServerUrl(std::string_view path, const HttpQuery& query) {
    // The empty url carries the offline state onward: RejectUnusable fails such a request as
    // Offline.
    if (!IsOnline()) return {};
    std::string url = ServerSetting();
    if (!path.starts_with('/')) url += '/';
    url += path;
    url += HttpUrl::QueryString(query);
    return url;
}

// Back to unset rather than empty, so the next read consults the environment again.
void HttpSettings::Reset() { Chosen().reset(); }

} // namespace engine
