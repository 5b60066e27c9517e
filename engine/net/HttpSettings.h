#pragma once
#include <string>
#include <string_view>

#include "engine/net/HttpUrl.h"

namespace engine {

// Where the game server lives. Without one the game runs offline: ServerUrl gives an
// empty url, which every client fails as "offline" on the next frame. Until a server is
// chosen (SetServer, Configure), QORVANE_SERVER decides on first use.
class HttpSettings {
public:
    static constexpr std::string_view kEnvironmentVariable = "QORVANE_SERVER";
    static constexpr std::string_view kFlag = "--server";

    // "--server URL" or "--server=URL" on the command line wins over QORVANE_SERVER.
    static void Configure(int argc, const char* const* argv);
    static void LoadEnvironment();
    // "http://127.0.0.1:8080", "https://host/base" or a bare "host:port" (taken as http).
    // Empty goes offline. A host that is not http(s) is logged and leaves the game offline.
    static bool SetServer(std::string_view host);
    static const std::string& Server();
    static bool IsOnline();
    // Server + path + "?k=v&..." with the keys and values percent-encoded; empty when offline.
    static std::string ServerUrl(std::string_view path, const HttpQuery& query = {});
    // Back to the process-start state: nothing chosen, the environment read on first use.
    static void Reset();
};

} // namespace engine
