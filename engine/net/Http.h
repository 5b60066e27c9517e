#pragma once
#include <memory>

#include "engine/net/IHttpClient.h"

namespace engine {

class FakeHttpClient;

// The process's HTTP client. Unless one was set, the first Get creates the real client.
class Http {
public:
    static IHttpClient& Get();
    // Replaces (and destroys) the current client; nullptr goes back to the default.
    static void Set(std::unique_ptr<IHttpClient> client);
    // Installs a fresh FakeHttpClient and returns it, for tests.
    static FakeHttpClient& InstallFake();
    static void Reset() { Set(nullptr); }
};

} // namespace engine
