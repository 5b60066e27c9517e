/*
 * Checks where the server address comes from and how request urls are built on it. The address can
 * be set directly, given by a command-line flag or taken from an environment variable, and an
 * empty one means offline. This choice is static state shared by the whole process, so the fixture
 * clears it and the variable before and after each test. The HttpUrl tests at the end depend on
 * their argument alone and need no fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/HttpUrl.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class HttpSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpSettings::Reset();
        // A value set in the shell that runs the tests would otherwise turn the offline cases
        // online.
        unsetenv("QORVANE_SERVER");
    }
    void TearDown() override {
        HttpSettings::Reset();
        unsetenv("QORVANE_SERVER");
    }

    qvtest::LogCapture warnings{LogLevel::Warning};
};

TEST_F(HttpSettingsTest, OfflineByDefaultGivesNoUrl) {
    EXPECT_FALSE(HttpSettings::IsOnline());
    // The HTTP clients report an empty url as Offline, so the result can go straight to Get()
    // without a check of IsOnline().
    EXPECT_EQ(HttpSettings::ServerUrl("/game_config/get_config.php", {{"package", "x"}}), "");
}

TEST_F(HttpSettingsTest, ServerUrlEncodesQueryKeysAndValues) {
    ASSERT_TRUE(HttpSettings::SetServer("http://127.0.0.1:8080"));
    struct Case {
        std::string path;
        HttpQuery query;
        std::string url;
    };
    // Keys and values are encoded byte by byte, apart from letters, digits and "-._~": a space
    // becomes %20, not a plus sign, and the two bytes of a UTF-8 letter become %C3%A9. A path
    // without a leading slash gains one, an empty query adds no question mark, and an empty value
    // keeps its equals sign.
    const std::vector<Case> cases = {
        {"/game_config/get_config.php", {{"package", "com.example.game"}},
         "http://127.0.0.1:8080/game_config/get_config.php?package=com.example.game"},
        {"/ad/new_more/new_more.php", {{"id", "7"}, {"lang", "en"}}, "http://127.0.0.1:8080/ad/new_more/new_more.php?id=7&lang=en"},
        {"left_ad/left_ad.php", {}, "http://127.0.0.1:8080/left_ad/left_ad.php"},
        {"/p", {{"q", "a b&c=d"}}, "http://127.0.0.1:8080/p?q=a%20b%26c%3Dd"},
        {"/p", {{"k y", "/?#+%"}}, "http://127.0.0.1:8080/p?k%20y=%2F%3F%23%2B%25"},
        {"/p", {{"lang", "\xC3\xA9"}, {"empty", ""}}, "http://127.0.0.1:8080/p?lang=%C3%A9&empty="},
        {"/p", {{"safe", "AZaz09-._~"}}, "http://127.0.0.1:8080/p?safe=AZaz09-._~"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpSettings::ServerUrl(c.path, c.query), c.url) << c.path;
}

TEST_F(HttpSettingsTest, HostForms) {
    struct Case {
        const char* host;
        bool accepted;
        const char* server; // what Server() reads afterwards
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080"},
        {"https://games.example/base/", true, "https://games.example/base"},
        {"  127.0.0.1:8080  ", true, "http://127.0.0.1:8080"},
        {"HTTP://host", true, "HTTP://host"},
        {"", true, ""},
        {"ftp://host", false, ""},
        {"http://", false, ""},
        {"http://host/?x=1", false, ""},
        {"javascript://alert", false, ""},
    };
    for (const auto& c : cases) {
        // Starts from a known address, so an empty Server() after a refusal shows that the old
        // address was dropped and not kept.
        HttpSettings::SetServer("http://previous");
        EXPECT_EQ(HttpSettings::SetServer(c.host), c.accepted) << c.host;
        EXPECT_EQ(HttpSettings::Server(), c.server) << c.host;
    }
    EXPECT_EQ(warnings.Count(), 4u) << "every refused host is logged";
}

TEST_F(HttpSettingsTest, FlagWinsOverEnvironment) {
    // The variable stays set for the whole table, so the server read back shows which source won.
    // Both spellings of the flag are accepted, and it need not be the first argument.
    setenv("QORVANE_SERVER", "http://from-env:1", 1);
    struct Case {
        std::vector<const char*> args;
        const char* server;
    };
    const std::vector<Case> cases = {
        {{"game"}, "http://from-env:1"},
        {{"game", "--server", "http://from-flag:2"}, "http://from-flag:2"},
        {{"game", "--windowed", "--server=http://from-flag:3"}, "http://from-flag:3"},
        {{"game", "--server="}, ""}, // an explicit empty flag goes offline
        {{"game", "--server"}, "http://from-env:1"}, // flag without a value is ignored
    };
    for (const auto& c : cases) {
        HttpSettings::Reset();
        HttpSettings::Configure(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(HttpSettings::Server(), c.server) << c.args.back();
    }
}

TEST_F(HttpSettingsTest, EnvironmentDecidesUntilAServerIsChosen) {
    setenv("QORVANE_SERVER", "http://from-env:1", 1);
    // The variable takes effect here without any call to Configure().
    EXPECT_EQ(HttpSettings::ServerUrl("/x"), "http://from-env:1/x");
    // Choosing an empty server counts as a choice, so the variable is no longer consulted until
    // Reset() forgets it.
    HttpSettings::SetServer("");
    EXPECT_FALSE(HttpSettings::IsOnline()) << "an explicit choice outlasts the environment";
    HttpSettings::Reset();
    EXPECT_EQ(HttpSettings::Server(), "http://from-env:1");
}

TEST_F(HttpSettingsTest, NoFlagNoEnvironmentIsOffline) {
    const char* args[] = {"game"};
    HttpSettings::SetServer("http://stale");
    // With neither flag nor variable, Configure() clears the earlier address instead of leaving it
    // in force.
    HttpSettings::Configure(1, args);
    EXPECT_FALSE(HttpSettings::IsOnline());
}

TEST(HttpUrlTest, Path) {
    struct Case {
        const char* url;
        const char* path;
    };
    // The path stops at a question mark or hash and is "/" when only a host is given. Input
    // without a scheme is taken to be a path already.
    const Case cases[] = {
        {"http://h:1/a/b.php?x=1#f", "/a/b.php"},
        {"http://h", "/"},
        {"http://h?x=1", "/"},
        {"/a/b", "/a/b"},
        {"/a/b?x=1", "/a/b"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpUrl::Path(c.url), c.path) << c.url;
}

TEST(HttpUrlTest, OnlyWebSchemesWithAHost) {
    EXPECT_TRUE(HttpUrl::IsWeb("http://h/x"));
    EXPECT_TRUE(HttpUrl::IsWeb("HTTPS://h"));
    EXPECT_FALSE(HttpUrl::IsWeb("ftp://h/x"));
    EXPECT_FALSE(HttpUrl::IsWeb("file:///etc/passwd"));
    // Three slashes leave the host empty. Unlike SetServer(), IsWeb() does not supply a missing
    // scheme, so "h/x" fails too.
    EXPECT_FALSE(HttpUrl::IsWeb("http:///x"));
    EXPECT_FALSE(HttpUrl::IsWeb("h/x"));
    EXPECT_FALSE(HttpUrl::IsWeb(""));
}

} // namespace
