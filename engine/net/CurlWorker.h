#pragma once
#include <memory>

#include "engine/net/HttpPendingCalls.h"

namespace engine {

// One thread running every transfer of a CurlHttpClient through a curl multi handle.
// Start and Abort only queue a command and wake the thread, so the caller never waits
// on the network. Finished transfers go to the pending-call table for main-thread delivery.
class CurlWorker {
public:
    explicit CurlWorker(HttpPendingCalls& calls);
    // Drops every transfer still running (their callbacks are the table's business) and joins.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Start(HttpRequestId id, HttpRequest request);
    void Abort(HttpRequestId id);

private:
    // The curl side (multi handle, transfers, command lists, thread), so this header needs no curl.
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
