/*
 * Drives CurlHttpClient over real loopback sockets and checks what callers rely on: at most one
 * callback per request, run on the thread that ticks frames, with no frame held up by the network.
 * Tests typically issue Get() and then run engine frames until a CallRecorder has been called,
 * because replies are delivered through the frame loop. A table of cases covers the possible
 * outcomes of a single request. The other tests cover query encoding, parallel requests,
 * cancelling, and destroying the client with work outstanding.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CallRecorder.h"
#include "support/FrameDriver.h"
#include "LoopbackServer.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpSettings.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A frame that waited on the network would take about as long as the request; real
// frames here take microseconds. Loose on purpose: slow CI machines must pass.
constexpr auto kFrameBound = 50ms;

// Gives each test its own server and client. TearDown removes the client first, so it is gone
// before the engine is reset and before the server member is destroyed.
class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        client.reset();
        Engine::Reset();
    }

    // Both limits are 300 ms, far below the 5 s for which /slow holds its answer, so a request
    // there soon ends in a timeout. Tests that need a transfer to stay in flight raise
    // totalTimeout.
    HttpRequest Fast(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        r.connectTimeout = 300ms;
        r.totalTimeout = 300ms;
        return r;
    }

    qvtest::LogCapture quiet; // first in, last out: it outlives the client's threads
    LoopbackServer server;
    std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
    FrameDriver frames;
};

// One row of the table: url, maxBytes and binary shape the request, and the fields from ok onwards
// are what the callback must receive. Rows are filled by position, so reordering fields changes
// their meaning.
struct ReplyCase {
    const char* name;
    std::string url; // "{server}" and "{closed}" are filled in
    std::size_t maxBytes = 4u * 1024u * 1024u;
    bool binary = false;
    bool ok = false;
    int status = 0;
    HttpError error = HttpError::None;
    std::string errorText;
    std::string body;
};

// gtest finds this through argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// The port is known only once the fixture's server runs, so placeholders are resolved inside the
// test. "{server}" is 8 characters long, so "{server}/hello" becomes server.Url("/hello"). Other
// text, including the empty url of the offline case, passes through unchanged.
std::string Expand(std::string url, const LoopbackServer& server) {
    if (url.starts_with("{server}")) return server.Url(url.substr(8));
    if (url == "{closed}") return LoopbackServer::ClosedPortUrl();
    return url;
}

// The size cap is inclusive: "hello world" is 11 bytes and passes with a cap of 11. The two
// 1024-byte cases differ in when the excess shows, from the announced length or only while chunks
// arrive. Failures report status 0 and an empty body, except the 404, which keeps both its status
// and its text.
const std::vector<ReplyCase>& ReplyCases() {
    static const std::vector<ReplyCase> cases = {
        {"Reply", "{server}/hello", 4u << 20, false, true, 200, HttpError::None, "", "hello world"},
        {"NotFoundKeepsBody", "{server}/gone", 4u << 20, false, false, 404, HttpError::HttpStatus, "HTTP 404", "not here"},
        {"TotalTimeout", "{server}/slow", 4u << 20, false, false, 0, HttpError::Timeout, "timeout", ""},
        {"TooLargeWithLength", "{server}/big", 1024, false, false, 0, HttpError::TooLarge, "too large", ""},
        {"TooLargeChunked", "{server}/big-chunked", 1024, false, false, 0, HttpError::TooLarge, "too large", ""},
        {"ExactlyAtCap", "{server}/hello", 11, false, true, 200, HttpError::None, "", "hello world"},
        {"RedirectWithinHttp", "{server}/to-hello", 4u << 20, false, true, 200, HttpError::None, "", "hello world"},
        {"RedirectToOtherScheme", "{server}/to-ftp", 4u << 20, false, false, 0, HttpError::BadUrl, "bad url", ""},
        {"ServerDown", "{closed}", 4u << 20, false, false, 0, HttpError::ConnectFailed, "connect failed", ""},
        {"Offline", "", 4u << 20, false, false, 0, HttpError::Offline, "offline", ""},
        {"OtherScheme", "file:///etc/passwd", 4u << 20, false, false, 0, HttpError::BadUrl, "bad url", ""},
        {"TextLosesByteOrderMark", "{server}/bom", 4u << 20, false, true, 200, HttpError::None, "", "text"},
        {"BinaryUntouched", "{server}/binary", 4u << 20, true, true, 200, HttpError::None, "", LoopbackServer::BinaryBody()},
    };
    return cases;
}

class CurlReplyTest : public CurlHttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CurlReplyTest, OneCallbackOnTheMainThreadWithoutStallingFrames) {
    const ReplyCase& c = GetParam();
    HttpRequest request = Fast(Expand(c.url, server));
    request.maxBytes = c.maxBytes;
    request.binary = c.binary;
    CallRecorder rec;

    const auto before = FrameDriver::Clock::now();
    client->Get(noOwner, request, rec.Callback());
    EXPECT_LT(FrameDriver::Clock::now() - before, kFrameBound) << "Get waited on the network";
    EXPECT_EQ(rec.calls, 0) << "callback ran inside Get";

    ASSERT_TRUE(frames.RunUntil([&] { return rec.calls > 0; }));
    // Three further frames give a duplicate callback the chance to appear before the count is
    // checked.
    frames.Frames(3);

    EXPECT_EQ(rec.calls, 1);
    EXPECT_EQ(rec.thread, std::this_thread::get_id());
    EXPECT_LT(frames.Longest(), kFrameBound);
    EXPECT_EQ(rec.last.ok, c.ok) << rec.last.errorText;
    EXPECT_EQ(rec.last.status, c.status);
    EXPECT_EQ(rec.last.error, c.error);
    EXPECT_EQ(rec.last.errorText, c.errorText);
    EXPECT_EQ(rec.last.body, c.body);
}

// The row name becomes part of the test name, so it must be unique and made of characters gtest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, CurlReplyTest, ::testing::ValuesIn(ReplyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurlHttpClientTest, ServerUrlQueryReachesTheServerIntact) {
    ASSERT_TRUE(HttpSettings::SetServer(server.Url("")));
    // Mixes characters that delimit urls and queries with a bare percent sign and a two-byte UTF-8
    // letter. /echo returns the decoded value, so equality means that encoding and decoding cancel
    // out exactly.
    const std::string value = "a b&c=d/e?f#g+h%i\xC3\xA9";
    CallRecorder rec;
    client->Get(noOwner, Fast(HttpSettings::ServerUrl("/echo", {{"q", value}})), rec.Callback());
    ASSERT_TRUE(frames.RunUntil([&] { return rec.calls > 0; }));
    // The server address is static state that would outlive this test, so it is put back once the
    // reply is in.
    HttpSettings::Reset();
    EXPECT_TRUE(rec.last.ok) << rec.last.errorText;
    EXPECT_EQ(rec.last.body, value);
}

TEST_F(CurlHttpClientTest, FastReplyIsNotHeldUpBySlowOnes) {
    // Sized once and never grown, because each callback holds a pointer to its recorder and a
    // reallocation would leave it dangling.
    std::vector<CallRecorder> slow(4);
    for (auto& s : slow) client->Get(noOwner, Fast(server.Url("/slow")), s.Callback());
    CallRecorder fast;
    client->Get(noOwner, Fast(server.Url("/hello")), fast.Callback());

    // The slow requests were started first and run until their 300 ms limit. The fast one can
    // finish before them only if transfers overlap instead of queueing.
    ASSERT_TRUE(frames.RunUntil([&] { return fast.calls > 0; }));
    EXPECT_TRUE(fast.last.ok);
    for (const auto& s : slow) EXPECT_EQ(s.calls, 0) << "a slow request ended before the fast one";

    ASSERT_TRUE(frames.RunUntil([&] {
        for (const auto& s : slow)
            if (s.calls == 0) return false;
        return true;
    }));
    for (const auto& s : slow) EXPECT_EQ(s.last.error, HttpError::Timeout);
    EXPECT_LT(frames.Longest(), kFrameBound);
}

TEST_F(CurlHttpClientTest, CancelInFlightReportsCancelledOnceOnNextFrame) {
    CallRecorder rec;
    HttpRequest request = Fast(server.Url("/slow"));
    // Two seconds keeps the timeout from ending the request before the test cancels it.
    request.totalTimeout = 2s;
    const HttpRequestId id = client->Get(noOwner, request, rec.Callback());
    frames.Frames(2);

    // Cancel reports success at once, but the callback waits for the next frame. A second Cancel
    // is refused even though that callback has not run yet.
    EXPECT_TRUE(client->Cancel(id));
    EXPECT_EQ(rec.calls, 0) << "callback ran inside Cancel";
    EXPECT_FALSE(client->Cancel(id));
    frames.Frame();
    EXPECT_EQ(rec.calls, 1);
    EXPECT_EQ(rec.last.error, HttpError::Cancelled);
    EXPECT_EQ(rec.last.errorText, "cancelled");

    // Whatever the transfer does later, it must not reach the callback again.
    CallRecorder probe;
    // The probe's round trip supplies the time and the frames in which a second callback for the
    // cancelled request could show up.
    client->Get(noOwner, Fast(server.Url("/hello")), probe.Callback());
    ASSERT_TRUE(frames.RunUntil([&] { return probe.calls > 0; }));
    EXPECT_EQ(rec.calls, 1);
}

TEST_F(CurlHttpClientTest, CancelAfterDeliveryIsRefused) {
    CallRecorder rec;
    const HttpRequestId id = client->Get(noOwner, Fast(server.Url("/hello")), rec.Callback());
    ASSERT_TRUE(frames.RunUntil([&] { return rec.calls > 0; }));
    // Delivery uses up the id: Cancel returns false, and the two frames after it must not bring an
    // extra "cancelled" reply.
    EXPECT_FALSE(client->Cancel(id));
    frames.Frames(2);
    EXPECT_EQ(rec.calls, 1);
    EXPECT_TRUE(rec.last.ok);
}

TEST_F(CurlHttpClientTest, RequestIdsAreDistinctAndNonZero) {
    CallRecorder a, b;
    // Empty urls need no server, and a request that is bound to fail still gets its own id.
    const HttpRequestId first = client->Get(noOwner, Fast(""), a.Callback());
    const HttpRequestId second = client->Get(noOwner, Fast(""), b.Callback());
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
}

TEST_F(CurlHttpClientTest, DestroyingWithRequestInFlightDropsItsCallback) {
    CallRecorder rec;
    HttpRequest request = Fast(server.Url("/slow"));
    request.totalTimeout = 2s;
    client->Get(noOwner, request, rec.Callback());
    frames.Frames(2);

    const auto before = FrameDriver::Clock::now();
    client.reset();
    // The transfer could run for 2 s, so finishing in under 1 s means the destructor broke it off.
    EXPECT_LT(FrameDriver::Clock::now() - before, 1s) << "destructor waited for the transfer";
    frames.Frames(3);
    EXPECT_EQ(rec.calls, 0);
}

TEST_F(CurlHttpClientTest, ReplyQueuedButNotDrainedIsDroppedWithTheClient) {
    CallRecorder rec;
    client->Get(noOwner, Fast(server.Url("/hello")), rec.Callback());
    // Waits until a reply is queued for the main thread while no frame runs to drain it. This
    // places the reset below exactly between the arrival of the reply and its callback.
    ASSERT_TRUE(MainThreadQueue::Get().WaitForWork(10s));

    client.reset();
    frames.Frames(3);
    EXPECT_EQ(rec.calls, 0);
}

TEST_F(CurlHttpClientTest, CallbackMayDestroyTheClient) {
    CallRecorder rec;
    // The client is destroyed from within a callback it is delivering, so the delivery path must
    // not touch the client once the callback returns.
    client->Get(noOwner, Fast(server.Url("/hello")), [&](const HttpResponse& r) {
        rec.Callback()(r);
        client.reset();
    });
    ASSERT_TRUE(frames.RunUntil([&] { return rec.calls > 0; }));
    EXPECT_EQ(client, nullptr);
    EXPECT_TRUE(rec.last.ok);
}

} // namespace
