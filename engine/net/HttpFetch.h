#pragma once
#include <memory>
#include <optional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/sched/Coroutine.h"

namespace engine {

// A GET awaited by a timed step sequence, which goes on with the reply on a later frame:
//   HttpFetch fetch(std::move(request));
//   const HttpResponse& reply = co_await fetch;
// The reply belongs to the sequence: one stopped first (its owner disabled or destroyed)
// never sees it, and the reply is dropped when it comes.
class HttpFetch {
public:
    explicit HttpFetch(HttpRequest request) : m_request(std::move(request)) {}
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    const HttpResponse& await_resume() const { return *m_reply->response; }

private:
    // Shared with the request's callback, which may come after this awaiter is gone.
    struct Reply {
        std::optional<HttpResponse> response;
    };
    HttpRequest m_request;
    std::shared_ptr<Reply> m_reply = std::make_shared<Reply>();
};

} // namespace engine
