/*
 * Pins down how FakeHttpClient behaves: replies are scripted by path or by full url and are
 * delivered by engine frames, not from inside Get(). Tests script replies, issue requests and tick
 * the engine by hand, so arrival is counted in frames and nothing waits on a socket. Offline urls,
 * foreign schemes, cancelling and destruction are expected to end as they do in the curl client's
 * tests. The last test swaps the client behind the global accessor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CallRecorder.h"
#include "engine/core/Engine.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"

using namespace engine;

namespace {

// The fake is a member, so it is built before SetUp resets the engine and destroyed after TearDown
// has reset it again. It has to survive both.
class FakeHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static void Frame() { Engine::Get().Tick(1.0f / 60.0f); }
    static HttpRequest At(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }

    FakeHttpClient fake;
};

TEST_F(FakeHttpClientTest, ReplyArrivesOnTheChosenFrame) {
    for (int frame : {1, 3}) {
        // Scripts for one path queue up instead of replacing each other, so the first round's
        // reply must be cleared before the second is added.
        fake.ClearScripts();
        fake.ScriptText("/config", "ok", frame);
        CallRecorder rec;
        fake.Get(noOwner, At("http://srv/config"), rec.Callback());
        EXPECT_EQ(rec.calls, 0) << "callback ran inside Get";
        for (int i = 1; i < frame; ++i) {
            Frame();
            EXPECT_EQ(rec.calls, 0) << "early on frame " << i;
        }
        // Frame 1 is the first tick after Get(). For a chosen frame of 3, two ticks pass quietly
        // and this third one delivers; the extra tick would expose a repeated callback.
        Frame();
        Frame();
        EXPECT_EQ(rec.calls, 1) << "frame " << frame;
        EXPECT_EQ(rec.last.body, "ok");
    }
}

TEST_F(FakeHttpClientTest, ExactUrlWinsOverPathAndOthersGetTheDefault) {
    // A path key matches whatever the host and query are, while a url key must match in full. The
    // request with id=2 fits both and takes the url's reply.
    fake.ScriptText("/p.php", "by path");
    fake.ScriptText("http://srv/p.php?id=2", "by url");
    CallRecorder byPath, byUrl, other;
    fake.Get(noOwner, At("http://srv/p.php?id=1"), byPath.Callback());
    fake.Get(noOwner, At("http://srv/p.php?id=2"), byUrl.Callback());
    fake.Get(noOwner, At("http://srv/else.php"), other.Callback());
    Frame();
    EXPECT_EQ(byPath.last.body, "by path");
    EXPECT_EQ(byUrl.last.body, "by url");
    EXPECT_EQ(other.last.status, 404);
    EXPECT_EQ(other.last.error, HttpError::HttpStatus);
}

TEST_F(FakeHttpClientTest, RepliesGoInTurnAndTheLastRepeats) {
    fake.Script("/t", HttpResponse::Failure(HttpError::Timeout));
    fake.ScriptText("/t", "second");
    std::vector<std::string> seen;
    // Three requests meet two scripted replies: the first is used up, and the last stays in place
    // for each later request.
    for (int i = 0; i < 3; ++i) {
        fake.Get(noOwner, At("http://srv/t"), [&](const HttpResponse& r) { seen.push_back(r.ok ? r.body : r.errorText); });
        Frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"timeout", "second", "second"}));
}

TEST_F(FakeHttpClientTest, RecordsEveryRequest) {
    HttpRequest image = At("http://srv/img.png?x=1");
    image.binary = true;
    fake.Get(noOwner, image, {});
    fake.Get(noOwner, At("http://srv/img.png?x=2"), {});
    fake.Get(noOwner, At(""), {});
    ASSERT_EQ(fake.Requests().size(), 3u);
    EXPECT_TRUE(fake.Requests()[0].binary);
    // Requests are recorded by Get() itself, as no frame has run here. Counting by path ignores
    // the query and finds both images, whereas the full url finds one.
    EXPECT_EQ(fake.CountRequests("/img.png"), 2);
    EXPECT_EQ(fake.CountRequests("http://srv/img.png?x=2"), 1);
    fake.ClearRequests();
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(FakeHttpClientTest, OfflineAndForeignSchemesFailOnNextFrame) {
    fake.ScriptText("/x", "never served");
    CallRecorder offline, foreign;
    fake.Get(noOwner, At(""), offline.Callback());
    // The path /x has a script, so a BadUrl result shows that the scheme is checked before scripts
    // are consulted.
    fake.Get(noOwner, At("ftp://srv/x"), foreign.Callback());
    EXPECT_EQ(offline.calls, 0);
    Frame();
    EXPECT_EQ(offline.last.error, HttpError::Offline);
    EXPECT_EQ(offline.last.errorText, "offline");
    EXPECT_EQ(foreign.last.error, HttpError::BadUrl);
}

TEST_F(FakeHttpClientTest, CancelReplacesTheScriptedReply) {
    fake.ScriptText("/slow", "late", 5);
    fake.Script("/hang", HttpResponse::Success(200, ""), FakeHttpClient::kNever);
    CallRecorder slow, hang;
    const auto slowId = fake.Get(noOwner, At("http://srv/slow"), slow.Callback());
    const auto hangId = fake.Get(noOwner, At("http://srv/hang"), hang.Callback());
    Frame();
    // After one frame, the reply due on frame 5 and the one that never comes are both still
    // pending.
    EXPECT_EQ(fake.PendingCount(), 2u);
    EXPECT_TRUE(fake.Cancel(slowId));
    EXPECT_TRUE(fake.Cancel(hangId));
    EXPECT_FALSE(fake.Cancel(hangId));
    // Eight ticks run well past the frame on which "late" was due, so a count of 1 means the
    // cancellation took its place and was not added to it.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(slow.calls, 1);
    EXPECT_EQ(slow.last.error, HttpError::Cancelled);
    EXPECT_EQ(hang.calls, 1);
    EXPECT_EQ(hang.last.error, HttpError::Cancelled);
    EXPECT_EQ(fake.PendingCount(), 0u);
}

TEST_F(FakeHttpClientTest, DestroyedClientCallsNothing) {
    CallRecorder rec;
    {
        FakeHttpClient shortLived;
        shortLived.ScriptText("/x", "x", 2);
        shortLived.Get(noOwner, At("http://srv/x"), rec.Callback());
        const auto cancelled = shortLived.Get(noOwner, At("http://srv/x"), rec.Callback());
        shortLived.Cancel(cancelled); // "cancelled" is queued for the next frame, which comes too late
    }
    // Three ticks cover both the cancellation due on the next frame and the reply due on the
    // second.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(rec.calls, 0);
}

TEST_F(FakeHttpClientTest, GlobalAccessorSwapsClients) {
    // The returned reference is the same object that Http::Get() hands out, so a test can script
    // replies for code that knows only the accessor.
    FakeHttpClient& installed = Http::InstallFake();
    EXPECT_EQ(&Http::Get(), &installed);
    installed.ScriptText("/x", "fake");
    CallRecorder rec;
    Http::Get().Get(noOwner, At("http://srv/x"), rec.Callback());
    Frame();
    EXPECT_EQ(rec.last.body, "fake");

    Http::Reset();
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&Http::Get()), nullptr) << "default is the real client";
    Http::Reset();
}

} // namespace
