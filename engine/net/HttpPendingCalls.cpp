#include "engine/net/HttpPendingCalls.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpUrl.h"

namespace engine {

struct HttpPendingCalls::State {
    mutable std::mutex mutex;
    std::unordered_map<HttpRequestId, HttpCallback> calls;
    HttpRequestId next = 1;

    HttpCallback Take(HttpRequestId id) {
        std::lock_guard lock(mutex);
        auto it = calls.find(id);
        if (it == calls.end()) return {};
        HttpCallback cb = std::move(it->second);
        calls.erase(it);
        return cb;
    }
};

void HttpPendingCalls::PostHop(std::weak_ptr<State> state, HttpRequestId id, HttpResponse response, int frames) {
    MainThreadQueue::Get().Post([state = std::move(state), id, response = std::move(response), frames]() mutable {
        if (frames > 1) {
            PostHop(std::move(state), id, std::move(response), frames - 1);
            return;
        }
        auto alive = state.lock();
        if (!alive) return;
        if (HttpCallback cb = alive->Take(id)) cb(response);
    });
}

HttpPendingCalls::HttpPendingCalls() : m_state(std::make_shared<State>()) {
    // Make sure the queue outlives any client owning this table, so late posts have a home.
    MainThreadQueue::Get();
}

HttpPendingCalls::~HttpPendingCalls() = default;

HttpRequestId HttpPendingCalls::Add(HttpCallback callback) {
    std::lock_guard lock(m_state->mutex);
    const HttpRequestId id = m_state->next++;
    m_state->calls.emplace(id, callback ? std::move(callback) : HttpCallback([](const HttpResponse&) {}));
    return id;
}

void HttpPendingCalls::Deliver(HttpRequestId id, HttpResponse response, int frames) {
    PostHop(m_state, id, std::move(response), frames < 1 ? 1 : frames);
}

bool HttpPendingCalls::RejectUnusable(HttpRequestId id, const HttpRequest& request) {
    if (request.url.empty()) {
        Deliver(id, HttpResponse::Failure(HttpError::Offline));
        return true;
    }
    if (!HttpUrl::IsWeb(request.url)) {
        Log::Warning("HTTP GET refused: \"" + request.url + "\" is not an http(s) url");
        Deliver(id, HttpResponse::Failure(HttpError::BadUrl));
        return true;
    }
    return false;
}

bool HttpPendingCalls::Cancel(HttpRequestId id) {
    HttpCallback cb = m_state->Take(id);
    if (!cb) return false;
    MainThreadQueue::Get().Post([state = std::weak_ptr<State>(m_state), cb = std::move(cb)] {
        if (state.lock()) cb(HttpResponse::Failure(HttpError::Cancelled));
    });
    return true;
}

bool HttpPendingCalls::IsPending(HttpRequestId id) const {
    std::lock_guard lock(m_state->mutex);
    return m_state->calls.count(id) != 0;
}

std::size_t HttpPendingCalls::Count() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->calls.size();
}

} // namespace engine
