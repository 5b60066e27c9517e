/*
 * Keeps the callbacks owed by id and answers them from tasks on the main-thread queue. A call must
 * be added before its reply is delivered, because a delivery that finds no entry is dropped.
 * Replies and cancellation both claim a call by removing it from the table, and queued tasks hold
 * the table only weakly, so they do not keep it alive.
 */
#include "engine/net/HttpPendingCalls.h"

#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpUrl.h"

namespace engine {

struct HttpPendingCalls::State {
    struct Call {
        Owner requester;
        HttpCallback callback;
    };
    mutable std::mutex mutex;
    std::unordered_map<HttpRequestId, Call> calls;
    HttpRequestId next = 1;

    // Finding and erasing under one lock means a reply and a cancel for the same id cannot both
    // get the call. The callback then runs with the mutex free, so it may add or cancel requests
    // itself.
    std::optional<Call> Take(HttpRequestId id) {
        std::lock_guard lock(mutex);
        auto it = calls.find(id);
        if (it == calls.end()) return std::nullopt;
        Call call = std::move(it->second);
        calls.erase(it);
        return call;
    }
    // Main thread only: the requester is looked at where it lives.
    static void Answer(const Call& call, const HttpResponse& response) {
        if (call.requester.Alive()) call.callback(response);
    }
};

void HttpPendingCalls::PostHop(std::weak_ptr<State> state, HttpRequestId id, HttpResponse response, int frames) {
    MainThreadQueue::Get().Post([state = std::move(state), id, response = std::move(response), frames]() mutable {
        // With frames at 3, the first drain reposts with 2, the second with 1, and the third
        // answers.
        if (frames > 1) {
            PostHop(std::move(state), id, std::move(response), frames - 1);
            return;
        }
        // Holding the table here keeps it alive through the callback, even if that destroys the
        // client.
        auto alive = state.lock();
        if (!alive) return;
        if (const auto call = alive->Take(id)) State::Answer(*call, response);
    });
}

HttpPendingCalls::HttpPendingCalls() : m_state(std::make_shared<State>()) {
    // Make sure the queue outlives any client owning this table, so late posts have a home.
    MainThreadQueue::Get();
}

HttpPendingCalls::~HttpPendingCalls() = default;

HttpRequestId HttpPendingCalls::Add(Owner requester, HttpCallback callback) {
    std::lock_guard lock(m_state->mutex);
    const HttpRequestId id = m_state->next++;
    // An empty callback becomes a no-op, so Answer can call it without a check.
    if (!callback) callback = [](const HttpResponse&) {};
    m_state->calls.emplace(id, State::Call{std::move(requester), std::move(callback)});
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
    std::optional<State::Call> call = m_state->Take(id);
    if (!call) return false;
    // The call has left the table, so it travels inside the task and Count drops before its
    // callback runs.
    MainThreadQueue::Get().Post([state = std::weak_ptr<State>(m_state), call = std::move(*call)] {
        if (state.lock()) State::Answer(call, HttpResponse::Failure(HttpError::Cancelled));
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
