/*
 * Checks which links the game may open and how another program is started for it. UrlFilter either
 * returns the link to open or refuses it, and Platform::OpenUrl hands only the filtered form to
 * the installed opener. The two link tables serve both the filter tests and the OpenUrl tests, so
 * a new entry is checked at both levels. The last tests start real programs through
 * DetachedProcess and read back through a named pipe what arguments arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/DetachedProcess.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlFilter.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct Accepted {
    const char* url;
    const char* opened;
};

// Web links pass unchanged, including the case of their letters. Store links are rebuilt as https
// links from the id alone, so other parameters and the fragment are dropped.
const Accepted kAccepted[] = {
    {"https://example.com", "https://example.com"},
    {"http://example.com/a/b?x=1&y=2#top", "http://example.com/a/b?x=1&y=2#top"},
    {"HTTPS://Example.com/%20x", "HTTPS://Example.com/%20x"},
    {"market://details?id=com.example.game", "https://play.google.com/store/apps/details?id=com.example.game"},
    {"market://details?ref=ad&id=com.ex_2.b&x=1", "https://play.google.com/store/apps/details?id=com.ex_2.b"},
    {"MARKET://details?id=a.b#frag", "https://play.google.com/store/apps/details?id=a.b"},
};

// Besides foreign schemes, the list covers texts that look like options, missing hosts, shell
// characters, broken percent escapes, bytes outside ASCII and store ids of the wrong form, such as
// 1abc with a leading digit.
const char* const kRefused[] = {
    "",
    "javascript:alert(1)",
    "file:///etc/passwd",
    "ftp://example.com/x",
    "intent://scan#Intent;scheme=zxing;end",
    "mailto:someone@example.com",
    "-e https://example.com",
    "--help",
    "example.com",
    "https:example.com",
    "https://",
    "http:///path",
    "https://example.com/$(touch /tmp/x)",
    "https://example.com/`id`",
    "https://example.com/;rm -rf ~",
    "https://example.com/a|b",
    "https://example.com/a;b",
    "https://example.com/a!b",
    "https://example.com/'quoted'",
    "https://example.com/\"q\"",
    "https://example.com/a\\b",
    "https://example.com/<script>",
    "https://example.com/\nsecond-line",
    "https://example.com/\tx",
    "https://example.com/%zz",
    "https://example.com/%4",
    "https://exa\xc3\xa9mple.com",
    "market://details",
    "market://details?id=",
    "market://details?id=com.example;reboot",
    "market://details?id=../../x",
    "market://details?id=1abc",
    "market://search?q=pub:someone",
};

} // namespace

TEST(UrlFilter, LetsWebAndStoreLinksThrough) {
    for (const auto& c : kAccepted) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlFilter::Filter(c.url), std::optional<std::string>(c.opened));
    }
}

TEST(UrlFilter, RefusesOtherSchemesAndAnythingAShellOrOptionParserWouldRead) {
    for (const char* url : kRefused) {
        SCOPED_TRACE(url);
        EXPECT_EQ(UrlFilter::Filter(url), std::nullopt);
    }
    // The length 22 is 20 characters of link plus the zero byte and the x. Without it the string
    // would end at the zero byte and look like a plain link.
    EXPECT_EQ(UrlFilter::Filter(std::string("https://example.com/\0x", 22)), std::nullopt);
    EXPECT_EQ(UrlFilter::Filter("https://example.com/" + std::string(UrlFilter::kMaxLength, 'a')), std::nullopt);
}

class PlatformUrl : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener holds a pointer to this fixture, so TearDown must reset the platform before
        // the fixture goes away.
        Platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Platform::Reset(); }
    std::vector<std::string> opened;
    qvtest::LogCapture log;
};

TEST_F(PlatformUrl, OnlyFilteredLinksReachTheOpener) {
    for (const char* url : kRefused) EXPECT_FALSE(Platform::OpenUrl(url)) << url;
    EXPECT_TRUE(opened.empty());
    // Each refused link logs exactly one line. One of them contains a line break, which must not
    // reach the log, where it could pass for a separate entry.
    EXPECT_EQ(log.Count(), std::size(kRefused));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos);

    for (const auto& c : kAccepted) EXPECT_TRUE(Platform::OpenUrl(c.url));
    ASSERT_EQ(opened.size(), std::size(kAccepted));
    for (std::size_t i = 0; i < opened.size(); ++i) EXPECT_EQ(opened[i], kAccepted[i].opened);
}

TEST_F(PlatformUrl, OpenerFailureIsReported) {
    Platform::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Platform::OpenUrl("https://example.com"));
}

namespace {

// Reads what the detached program writes into a named pipe (`fd`: its non-blocking read end)
// until the program closes it, or gives up at the deadline. Until a writer has opened the pipe,
// poll reports nothing, so this waits for the program rather than seeing an early end.
std::string ReadUntilClosed(int fd) {
    // One deadline covers the whole read, and each poll gets only the time left, so output in
    // small pieces cannot extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string got;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return "<timed out>";
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A negative result goes back to poll. Zero means that every writer has closed the pipe
        // and the text is complete.
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
        else if (n == 0) return got;
    }
}

} // namespace

TEST(DetachedProcess, ArgumentsArriveVerbatimWithoutAShell) {
    qvtest::TempDir dir;
    const auto out = dir.path() / "args";
    ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer that has not been started yet. The read
    // end must exist first, since the script's own open waits for a reader.
    const int fd = ::open(out.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // printf repeats its format for each argument, so every argument ends in a bar and a split or
    // joined one would show.
    const auto script = dir.Write("record.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > " + out.string() + "\n");
    chmod(script.c_str(), 0755);
    // If a shell parsed this argument, the touch command would create the file that the last check
    // looks for.
    const std::string tricky = "x; touch " + (dir.path() / "pwned").string() + " $(id) `id` & | > <";

    ASSERT_TRUE(DetachedProcess::Run({script.string(), tricky, "second arg"}));
    EXPECT_EQ(ReadUntilClosed(fd), tricky + "|second arg|");
    ::close(fd);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(DetachedProcess, MissingProgramIsAFailureNotACrash) {
    qvtest::LogCapture quiet;
    // The failed start has to come back to the caller as false, although the program would have
    // run detached.
    EXPECT_FALSE(DetachedProcess::Run({"/nonexistent/qv-no-such-program", "https://example.com"}));
    EXPECT_FALSE(DetachedProcess::Run({}));
}
