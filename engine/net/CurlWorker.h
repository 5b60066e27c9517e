#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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
    struct Transfer {
        HttpRequestId id = 0;
        HttpRequest request;
        CURL* easy = nullptr;
        std::string body;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    void Run();
    bool TakeCommands(); // false once stopping
    void Begin(HttpRequestId id, HttpRequest request);
    bool Configure(Transfer& t);
    void End(HttpRequestId id);
    void CollectFinished();
    void Finish(Transfer& t, CURLcode code);
    static HttpResponse Outcome(Transfer& t, CURLcode code);
    static std::string_view Detail(const Transfer& t, CURLcode code);
    static size_t OnWrite(char* data, size_t size, size_t count, void* user);

    HttpPendingCalls& m_calls;
    CURLM* m_multi = nullptr;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> m_transfers; // worker thread only

    std::mutex m_mutex; // guards the command lists and m_stop
    std::vector<std::pair<HttpRequestId, HttpRequest>> m_starts;
    std::vector<HttpRequestId> m_aborts;
    bool m_stop = false;

    std::thread m_thread; // last: starts once everything above exists
};

} // namespace engine
