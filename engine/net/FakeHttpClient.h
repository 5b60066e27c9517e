#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpPendingCalls.h"
#include "engine/net/IHttpClient.h"

namespace engine {

// A scripted client for tests: no network, replies chosen up front and delivered on a
// chosen frame (1 = the next MainThreadQueue drain), every request recorded. Follows the
// same contract as the real client (offline for an empty url, cancel, one callback each).
class FakeHttpClient : public IHttpClient {
public:
    static constexpr int kNever = -1; // stays in flight until cancelled or the client goes

    // Key: a full url (matched exactly) or a path such as "/a/b.php" (any host, any query);
    // an exact url wins. Several replies for one key are used in turn, the last one repeats.
    void Script(std::string urlOrPath, HttpResponse reply, int frames = 1);
    void ScriptText(std::string urlOrPath, std::string body, int frames = 1);
    // For requests no script matches; "HTTP 404" unless set.
    void SetDefaultReply(HttpResponse reply, int frames = 1);
    void ClearScripts();

    const std::vector<HttpRequest>& Requests() const { return m_requests; }
    int CountRequests(std::string_view urlOrPath) const;
    void ClearRequests() { m_requests.clear(); }
    // Callbacks still owed (scheduled, never-answering or not yet drained).
    std::size_t PendingCount() const { return m_calls.Count(); }

    HttpRequestId Get(Owner owner, HttpRequest request, HttpCallback callback) override;
    bool Cancel(HttpRequestId id) override;

private:
    struct Reply {
        HttpResponse response;
        int frames = 1;
    };

    Reply NextReply(const std::string& url);
    static bool Matches(const std::string& url, std::string_view urlOrPath);

    std::unordered_map<std::string, std::deque<Reply>> m_scripts;
    Reply m_default{HttpResponse::StatusError(404, ""), 1};
    std::vector<HttpRequest> m_requests;
    HttpPendingCalls m_calls;
};

} // namespace engine
