#include "engine/net/HttpFetch.h"

#include "engine/net/Http.h"

namespace engine {

void HttpFetch::await_suspend(Coroutine::Handle h) {
    // The callback touches only the shared reply, so it needs no owner of its own.
    Http::Get().Get(noOwner, std::move(m_request), [reply = m_reply](const HttpResponse& r) { reply->response = r; });
    h.promise().state->SuspendUntil(h, [reply = m_reply] { return reply->response.has_value(); });
}

} // namespace engine
