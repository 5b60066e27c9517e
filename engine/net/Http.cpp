#include "engine/net/Http.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"

namespace engine {
namespace {

std::unique_ptr<IHttpClient>& Slot() {
    // The queue is built first so it is torn down last: a client destroyed at exit may
    // still touch it while its worker stops.
    [[maybe_unused]] static MainThreadQueue& queue = MainThreadQueue::Get();
    static std::unique_ptr<IHttpClient> slot;
    return slot;
}

} // namespace

IHttpClient& Http::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<CurlHttpClient>();
    return *slot;
}

void Http::Set(std::unique_ptr<IHttpClient> client) {
    // Swap first: a callback of the old client that runs while it goes sees the new one.
    std::unique_ptr<IHttpClient> old = std::move(Slot());
    Slot() = std::move(client);
    old.reset();
}

FakeHttpClient& Http::InstallFake() {
    auto fake = std::make_unique<FakeHttpClient>();
    FakeHttpClient& ref = *fake;
    Set(std::move(fake));
    return ref;
}

} // namespace engine
