#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/sched/WorkerThread.h"

namespace engine {
namespace {

// libcurl, opened by the first request instead of linked: it and what it
// brings (TLS, IDN, LDAP, SSH, Kerberos, ...) serve downloads only, never the
// first frame, and linking them doubled the libraries every start-up loads.
// Used on the worker thread only. When libcurl cannot be found that is
// logged once and Available() stays false: the game runs offline.
class CurlLibrary {
public:
    // Thread-safe; the library is opened and initialised by the first caller.
    static const CurlLibrary& Get();

    bool Available() const { return m_available; }

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

private:
    CurlLibrary();

    bool m_available = false;
};

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary lib;
    return lib;
}

CurlLibrary::CurlLibrary() {
    const SharedLibrary library({
#if defined(_WIN32)
        "libcurl.dll", "libcurl-x64.dll",
#elif defined(__APPLE__)
        "libcurl.4.dylib", "libcurl.dylib",
#else
        "libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so",
#endif
    });
    if (!library.Opened()) {
        Log::Error("HTTP: libcurl is not installed, every request fails (offline): " + library.Error());
        return;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    const bool found =
        library.Resolve("curl_global_init", globalInit) && library.Resolve("curl_easy_init", easyInit) &&
        library.Resolve("curl_easy_setopt", easySetopt) && library.Resolve("curl_easy_getinfo", easyGetinfo) &&
        library.Resolve("curl_easy_cleanup", easyCleanup) && library.Resolve("curl_easy_strerror", easyStrerror) &&
        library.Resolve("curl_multi_init", multiInit) && library.Resolve("curl_multi_add_handle", multiAddHandle) &&
        library.Resolve("curl_multi_remove_handle", multiRemoveHandle) &&
        library.Resolve("curl_multi_perform", multiPerform) && library.Resolve("curl_multi_poll", multiPoll) &&
        library.Resolve("curl_multi_wakeup", multiWakeup) && library.Resolve("curl_multi_info_read", multiInfoRead) &&
        library.Resolve("curl_multi_cleanup", multiCleanup);
    if (!found) {
        Log::Error("HTTP: the libcurl found is too old (7.68 or later is needed), every request fails (offline)");
        return;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("HTTP: libcurl failed to initialise, every request fails (offline)");
        return;
    }
    m_available = true;
}

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMs = 1000;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Only the web schemes, for the first request and for every redirect.
void RestrictToWeb(const CurlLibrary& curl, CURL* easy) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl.easySetopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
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
    bool WaitForCommands(); // false once stopping
    void Open();
    // Runs `push` on the command lists, then wakes the worker wherever it waits.
    template <class Push>
    void Queue(Push push);
    bool TakeCommands(); // false once stopping
    void Begin(HttpRequestId id, HttpRequest request);
    bool Configure(Transfer& t);
    void End(HttpRequestId id);
    void CollectFinished();
    void Finish(Transfer& t, CURLcode code);
    HttpResponse Outcome(Transfer& t, CURLcode code) const;
    std::string_view Detail(const Transfer& t, CURLcode code) const;
    static size_t OnWrite(char* data, size_t size, size_t count, void* user);

    HttpPendingCalls& m_calls;
    const CurlLibrary* m_curl = nullptr; // set by the worker before it publishes m_multi
    CURLM* m_multi = nullptr;            // set by the worker under m_mutex; null while offline
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> m_transfers; // worker thread only

    std::mutex m_mutex;                 // guards the command lists, m_stop and others' reads of m_multi
    std::condition_variable m_commands; // wakes the worker while it has no multi handle to poll
    std::vector<std::pair<HttpRequestId, HttpRequest>> m_starts;
    std::vector<HttpRequestId> m_aborts;
    bool m_stop = false;

    WorkerThread m_thread; // last: starts once everything above exists
};

CurlWorker::CurlWorker(HttpPendingCalls& calls) : m_impl(std::make_unique<Impl>(calls)) {}

CurlWorker::~CurlWorker() = default;

void CurlWorker::Start(HttpRequestId id, HttpRequest request) { m_impl->Start(id, std::move(request)); }

void CurlWorker::Abort(HttpRequestId id) { m_impl->Abort(id); }

// libcurl is opened by the worker when the first command arrives, so a game
// that never goes online never loads it, and one that does pays for it off
// the main thread.
CurlWorker::Impl::Impl(HttpPendingCalls& calls) : m_calls(calls) {
    m_thread = WorkerThread([this] { Run(); });
}

CurlWorker::Impl::~Impl() {
    Queue([this] { m_stop = true; });
    m_thread.Join();
    if (m_multi) m_curl->multiCleanup(m_multi);
}

void CurlWorker::Impl::Start(HttpRequestId id, HttpRequest request) {
    Queue([&] { m_starts.emplace_back(id, std::move(request)); });
}

void CurlWorker::Impl::Abort(HttpRequestId id) {
    Queue([&] { m_aborts.push_back(id); });
}

template <class Push>
void CurlWorker::Impl::Queue(Push push) {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(m_mutex);
        push();
        multi = m_multi;
    }
    m_commands.notify_one();
    // The handle outlives every caller: only the destructor frees it, after the join.
    if (multi) m_curl->multiWakeup(multi);
}

void CurlWorker::Impl::Run() {
    if (WaitForCommands()) Open();
    while (TakeCommands()) {
        if (!m_multi) {
            // Offline: every start fails at once; nothing to poll until the next command.
            WaitForCommands();
            continue;
        }
        int running = 0;
        m_curl->multiPerform(m_multi, &running);
        CollectFinished();
        m_curl->multiPoll(m_multi, nullptr, 0, kIdlePollMs, nullptr);
    }
    while (!m_transfers.empty()) End(m_transfers.begin()->first);
}

bool CurlWorker::Impl::WaitForCommands() {
    std::unique_lock lock(m_mutex);
    m_commands.wait(lock, [this] { return m_stop || !m_starts.empty() || !m_aborts.empty(); });
    return !m_stop;
}

void CurlWorker::Impl::Open() {
    const CurlLibrary& curl = CurlLibrary::Get();
    if (!curl.Available()) return; // said once by the library
    CURLM* multi = curl.multiInit();
    if (!multi) {
        Log::Error("HTTP: curl_multi_init failed, every request fails");
        return;
    }
    m_curl = &curl;
    std::lock_guard lock(m_mutex);
    m_multi = multi;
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
    t->easy = m_multi ? m_curl->easyInit() : nullptr;
    if (!t->easy || !Configure(*t) || m_curl->multiAddHandle(m_multi, t->easy) != CURLM_OK) {
        Log::Error("HTTP GET " + t->request.url + ": could not start the transfer");
        if (t->easy) m_curl->easyCleanup(t->easy);
        m_calls.Deliver(id, HttpResponse::Failure(HttpError::Network, "could not start the transfer"));
        return;
    }
    m_transfers.emplace(id, std::move(t));
}

bool CurlWorker::Impl::Configure(Transfer& t) {
    CURL* e = t.easy;
    const auto& r = t.request;
    const auto set = m_curl->easySetopt;
    bool ok = set(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
    set(e, CURLOPT_HTTPGET, 1L);
    set(e, CURLOPT_NOSIGNAL, 1L);
    set(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(r.connectTimeout));
    set(e, CURLOPT_TIMEOUT_MS, Millis(r.totalTimeout));
    set(e, CURLOPT_MAXFILESIZE_LARGE, LengthCap(r.maxBytes));
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    RestrictToWeb(*m_curl, e);
    set(e, CURLOPT_WRITEFUNCTION, &CurlWorker::Impl::OnWrite);
    set(e, CURLOPT_WRITEDATA, &t);
    set(e, CURLOPT_PRIVATE, &t);
    set(e, CURLOPT_ERRORBUFFER, t.error);
    set(e, CURLOPT_USERAGENT, "qorvane");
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
    m_curl->multiRemoveHandle(m_multi, it->second->easy);
    m_curl->easyCleanup(it->second->easy);
    m_transfers.erase(it);
}

void CurlWorker::Impl::CollectFinished() {
    int left = 0;
    while (CURLMsg* msg = m_curl->multiInfoRead(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        m_curl->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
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

std::string_view CurlWorker::Impl::Detail(const Transfer& t, CURLcode code) const {
    return t.error[0] ? std::string_view(t.error) : std::string_view(m_curl->easyStrerror(code));
}

HttpResponse CurlWorker::Impl::Outcome(Transfer& t, CURLcode code) const {
    if (t.tooLarge) return HttpResponse::Failure(HttpError::TooLarge);
    if (code != CURLE_OK) {
        // The standard wording only, so callers can show or compare it; the log has curl's detail.
        const HttpError error = ErrorOf(code);
        return HttpResponse::Failure(error, error == HttpError::Network ? Detail(t, code) : std::string_view{});
    }
    long status = 0;
    m_curl->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string body = std::move(t.body);
    if (!t.request.binary && std::string_view(body).starts_with(kUtf8Bom)) body.erase(0, kUtf8Bom.size());
    if (status < 200 || status > 299) return HttpResponse::StatusError(static_cast<int>(status), std::move(body));
    return HttpResponse::Success(static_cast<int>(status), std::move(body));
}

} // namespace engine
