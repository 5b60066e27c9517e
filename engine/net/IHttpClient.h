#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Owner.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

using HttpRequestId = std::uint64_t; // never 0
using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous HTTP GET. Called from the main thread. Every request's callback runs
// exactly once, on the main thread during a later MainThreadQueue drain, never inside
// Get, unless it is dropped: a reply (or "cancelled") for a requester destroyed
// meanwhile is dropped, and so are the callbacks a destroyed client still owes.
// Timed step sequences can await a reply instead (HttpFetch).
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // `owner`: the requester, the object whose destruction drops the reply.
    virtual HttpRequestId Get(Owner owner, HttpRequest request, HttpCallback callback) = 0;
    // The callback is told "cancelled" on the next frame instead of its reply.
    // False when the request is unknown or its reply was already delivered.
    virtual bool Cancel(HttpRequestId id) = 0;
};

} // namespace engine
