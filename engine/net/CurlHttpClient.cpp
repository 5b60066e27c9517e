/*
 * Registers each request's callback in m_calls and lets a CurlWorker, which shares m_calls, carry
 * the request out under the same id.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/CurlWorker.h"

namespace engine {

CurlHttpClient::CurlHttpClient() : m_worker(std::make_unique<CurlWorker>(m_calls)) {}

CurlHttpClient::~CurlHttpClient() {
    // The worker goes first, while the m_calls it was given still exists.
    m_worker.reset();
}

HttpRequestId CurlHttpClient::Get(Owner owner, HttpRequest request, HttpCallback callback) {
    const HttpRequestId id = m_calls.Add(std::move(owner), std::move(callback));
    // A rejected request never reaches the worker, yet its id is still returned.
    if (!m_calls.RejectUnusable(id, request)) m_worker->Start(id, std::move(request));
    return id;
}

bool CurlHttpClient::Cancel(HttpRequestId id) {
    if (!m_calls.Cancel(id)) return false;
    m_worker->Abort(id);
    return true;
}

} // namespace engine
