/*
 * Answers requests from scripted replies without touching a network. Get records the request,
 * registers its callback in the pending-call table, picks a reply by url and asks the table to
 * deliver it after the chosen number of frames. Tests then read the recorded requests back.
 */
#include "engine/net/FakeHttpClient.h"

#include <algorithm>

#include "engine/net/HttpUrl.h"

namespace engine {

void FakeHttpClient::Script(std::string urlOrPath, HttpResponse reply, int frames) {
    // Appends, so a second script for the same key queues behind the first instead of replacing
    // it.
    m_scripts[std::move(urlOrPath)].push_back({std::move(reply), frames});
}

void FakeHttpClient::ScriptText(std::string urlOrPath, std::string body, int frames) {
    Script(std::move(urlOrPath), HttpResponse::Success(200, std::move(body)), frames);
}

void FakeHttpClient::SetDefaultReply(HttpResponse reply, int frames) {
    m_default = {std::move(reply), frames};
}

void FakeHttpClient::ClearScripts() { m_scripts.clear(); }

bool FakeHttpClient::Matches(const std::string& url, std::string_view urlOrPath) {
    return url == urlOrPath || HttpUrl::Path(url) == urlOrPath;
}

int FakeHttpClient::CountRequests(std::string_view urlOrPath) const {
    return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
        [&](const HttpRequest& r) { return Matches(r.url, urlOrPath); }));
}

FakeHttpClient::Reply FakeHttpClient::NextReply(const std::string& url) {
    auto it = m_scripts.find(url);
    if (it == m_scripts.end()) it = m_scripts.find(HttpUrl::Path(url));
    if (it == m_scripts.end() || it->second.empty()) return m_default;
    Reply reply = it->second.front();
    // The last reply stays in the queue. With A and B scripted, the first request gets A and
    // removes it, and later ones get B.
    if (it->second.size() > 1) it->second.pop_front();
    return reply;
}

HttpRequestId FakeHttpClient::Get(Owner owner, HttpRequest request, HttpCallback callback) {
    m_requests.push_back(request);
    const HttpRequestId id = m_calls.Add(std::move(owner), std::move(callback));
    // Refused requests are already recorded by now, so they count in CountRequests but use up no
    // scripted reply.
    if (m_calls.RejectUnusable(id, request)) return id;
    Reply reply = NextReply(request.url);
    if (reply.frames != kNever) m_calls.Deliver(id, std::move(reply.response), reply.frames);
    return id;
}

bool FakeHttpClient::Cancel(HttpRequestId id) { return m_calls.Cancel(id); }

} // namespace engine
