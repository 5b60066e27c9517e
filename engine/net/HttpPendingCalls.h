#pragma once
#include <cstddef>
#include <memory>

#include "engine/net/IHttpClient.h"

namespace engine {

// The callbacks a client still owes, and their delivery through the main-thread queue.
// Keeps the client contract in one place: one call per request, on a later frame, never
// after the client is gone (queued deliveries find the table destroyed and drop out) nor
// after the requester is.
class HttpPendingCalls {
public:
    HttpPendingCalls();
    ~HttpPendingCalls();
    HttpPendingCalls(const HttpPendingCalls&) = delete;
    HttpPendingCalls& operator=(const HttpPendingCalls&) = delete;

    HttpRequestId Add(Owner requester, HttpCallback callback);
    // Any thread. The reply reaches the callback at the frames-th drain from now (at least
    // the next one) unless the request was cancelled or the table destroyed meanwhile.
    void Deliver(HttpRequestId id, HttpResponse response, int frames = 1);
    // Fails a request no client may send (empty url: offline; not http/https: bad url) and
    // returns true; false when the request may go out.
    bool RejectUnusable(HttpRequestId id, const HttpRequest& request);
    // Delivers "cancelled" on the next drain; a reply arriving later is dropped.
    bool Cancel(HttpRequestId id);
    bool IsPending(HttpRequestId id) const;
    std::size_t Count() const;

private:
    struct State;
    // Hops once per drain until the chosen frame, then hands the reply over if still owed.
    static void PostHop(std::weak_ptr<State> state, HttpRequestId id, HttpResponse response, int frames);

    std::shared_ptr<State> m_state;
};

} // namespace engine
