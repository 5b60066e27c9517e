#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMs = 1000;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the web schemes, for the first request and for every redirect.
void RestrictToWeb(CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
}

// curl reads 0 as "no time-out"; a request always has one.
long Millis(std::chrono::milliseconds ms) {
    return static_cast<long>(std::clamp<std::int64_t>(ms.count(), 1, std::numeric_limits<long>::max()));
}

// Rejects an announced Content-Length over the cap before any byte arrives (0: no limit to curl,
// so an empty-only cap is left to the write callback).
curl_off_t LengthCap(std::size_t maxBytes) {
    constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
    return static_cast<curl_off_t>(std::min(maxBytes, kLargest));
}

HttpError ErrorOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::ConnectFailed;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpError::BadUrl;
    default: return HttpError::Network;
    }
}

struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

} // namespace

class CurlWorker::Impl {
public:
    explicit Impl(HttpPendingCalls& calls);
    // Drops every transfer still running and joins.
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Start(HttpRequestId id, HttpRequest request);
    void Abort(HttpRequestId id);

private:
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

CurlWorker::CurlWorker(HttpPendingCalls& calls) : m_impl(std::make_unique<Impl>(calls)) {}

CurlWorker::~CurlWorker() = default;

void CurlWorker::Start(HttpRequestId id, HttpRequest request) { m_impl->Start(id, std::move(request)); }

void CurlWorker::Abort(HttpRequestId id) { m_impl->Abort(id); }

CurlWorker::Impl::Impl(HttpPendingCalls& calls) : m_calls(calls) {
    GlobalInitOnce();
    m_multi = curl_multi_init();
    if (!m_multi) Log::Error("curl_multi_init failed: every request will fail");
    m_thread = std::thread([this] { Run(); });
}

CurlWorker::Impl::~Impl() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    if (m_multi) curl_multi_wakeup(m_multi);
    m_thread.join();
    if (m_multi) curl_multi_cleanup(m_multi);
}

void CurlWorker::Impl::Start(HttpRequestId id, HttpRequest request) {
    {
        std::lock_guard lock(m_mutex);
        m_starts.emplace_back(id, std::move(request));
    }
    if (m_multi) curl_multi_wakeup(m_multi);
}

void CurlWorker::Impl::Abort(HttpRequestId id) {
    {
        std::lock_guard lock(m_mutex);
        m_aborts.push_back(id);
    }
    if (m_multi) curl_multi_wakeup(m_multi);
}

void CurlWorker::Impl::Run() {
    while (TakeCommands()) {
        if (!m_multi) {
            // Nothing to wait on: every start already failed; idle until stopped.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        int running = 0;
        curl_multi_perform(m_multi, &running);
        CollectFinished();
        curl_multi_poll(m_multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    while (!m_transfers.empty()) End(m_transfers.begin()->first);
}

bool CurlWorker::Impl::TakeCommands() {
    std::vector<std::pair<HttpRequestId, HttpRequest>> starts;
    std::vector<HttpRequestId> aborts;
    {
        std::lock_guard lock(m_mutex);
        if (m_stop) return false;
        starts.swap(m_starts);
        aborts.swap(m_aborts);
    }
    for (auto& [id, request] : starts) Begin(id, std::move(request));
    for (HttpRequestId id : aborts) End(id);
    return true;
}

void CurlWorker::Impl::Begin(HttpRequestId id, HttpRequest request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->request = std::move(request);
    t->easy = curl_easy_init();
    if (!m_multi || !t->easy || !Configure(*t) || curl_multi_add_handle(m_multi, t->easy) != CURLM_OK) {
        Log::Error("HTTP GET " + t->request.url + ": could not start the transfer");
        if (t->easy) curl_easy_cleanup(t->easy);
        m_calls.Deliver(id, HttpResponse::Failure(HttpError::Network, "could not start the transfer"));
        return;
    }
    m_transfers.emplace(id, std::move(t));
}

bool CurlWorker::Impl::Configure(Transfer& t) {
    CURL* e = t.easy;
    const auto& r = t.request;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeout));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(r.totalTimeout));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, LengthCap(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    RestrictToWeb(e);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlWorker::Impl::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "qorvane");
    return ok;
}

size_t CurlWorker::Impl::OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Content-Length is not always sent (chunked replies), so the cap is enforced here too.
    if (bytes > t.request.maxBytes - t.body.size()) {
        t.tooLarge = true;
        return 0; // anything but `bytes` aborts the transfer
    }
    t.body.append(data, bytes);
    return bytes;
}

void CurlWorker::Impl::End(HttpRequestId id) {
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) return;
    curl_multi_remove_handle(m_multi, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    m_transfers.erase(it);
}

void CurlWorker::Impl::CollectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        const CURLcode code = msg->data.result; // msg is invalid once the handle is removed
        if (t) Finish(*t, code);
    }
}

void CurlWorker::Impl::Finish(Transfer& t, CURLcode code) {
    HttpResponse response = Outcome(t, code);
    if (!response.ok) {
        std::string line = "HTTP GET " + t.request.url + ": " + response.errorText;
        if (code != CURLE_OK && !t.tooLarge) line.append(" (").append(Detail(t, code)).append(")");
        Log::Warning(line);
    }
    const HttpRequestId id = t.id;
    m_calls.Deliver(id, std::move(response));
    End(id);
}

std::string_view CurlWorker::Impl::Detail(const Transfer& t, CURLcode code) {
    return t.error[0] ? std::string_view(t.error) : std::string_view(curl_easy_strerror(code));
}

HttpResponse CurlWorker::Impl::Outcome(Transfer& t, CURLcode code) {
    if (t.tooLarge) return HttpResponse::Failure(HttpError::TooLarge);
    if (code != CURLE_OK) {
        // The standard wording only, so callers can show or compare it; the log has curl's detail.
        const HttpError error = ErrorOf(code);
        return HttpResponse::Failure(error, error == HttpError::Network ? Detail(t, code) : std::string_view{});
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string body = std::move(t.body);
    if (!t.request.binary && std::string_view(body).starts_with(kUtf8Bom)) body.erase(0, kUtf8Bom.size());
    if (status < 200 || status > 299) return HttpResponse::StatusError(static_cast<int>(status), std::move(body));
    return HttpResponse::Success(static_cast<int>(status), std::move(body));
}

} // namespace engine
