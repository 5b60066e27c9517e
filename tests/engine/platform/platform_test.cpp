/*
 * Checks how the platform layer finds the system language and region, how it passes on a quit
 * request, and how asset paths are looked up. The locale comes from an override if one is set,
 * otherwise from the environment variables, with English as the last resort. Asset lookup walks a
 * list of root folders and returns the first match, or an empty string. Overrides, roots and the
 * engine are global state, so the tests reset them when done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The order must match the values array in the test below, which is paired with it by index.
const char* const kLocaleVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Clears the locale variables for the test and puts the originals back.
class LocaleEnv : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kLocaleVars) {
            // Only variables that were set are stored, so TearDown can tell an empty one from one
            // that did not exist.
            if (const char* old = std::getenv(v)) saved[v] = old;
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (const char* v : kLocaleVars) {
            auto it = saved.find(v);
            if (it != saved.end()) setenv(v, it->second.c_str(), 1); else unsetenv(v);
        }
        Platform::Reset();
    }
    std::map<std::string, std::string> saved;
};

struct LocaleCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* code;
    const char* region;
};

} // namespace

TEST_F(LocaleEnv, LanguageComesFromTheFirstVariableThatNamesOne) {
    // A value that names no usable language is passed over: with an empty LANGUAGE and LC_ALL at
    // C.UTF-8, the result comes from LANG. Within LANGUAGE the entries are tried in turn, so
    // fil:es gives es, as codes have two letters here. The old code iw becomes he, and the script
    // part of zh-Hant-HK is skipped to reach the region.
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en", ""},
        {nullptr, nullptr, nullptr, "C", "en", ""},
        {nullptr, nullptr, nullptr, "POSIX", "en", ""},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de", "DE"},
        {"", "C.UTF-8", nullptr, "fr_FR", "fr", "FR"},
        {"pt_BR:en", "de_DE", nullptr, "ru_RU", "pt", "BR"},
        {"fil:es", nullptr, nullptr, nullptr, "es", ""},
        {nullptr, nullptr, "ja_JP.eucJP", "ko_KR", "ja", "JP"},
        {nullptr, "zh_TW.UTF-8@latin", nullptr, nullptr, "zh", "TW"},
        {nullptr, nullptr, nullptr, "zh-Hant-HK", "zh", "HK"},
        {nullptr, nullptr, nullptr, "iw_IL", "he", "IL"},
        {nullptr, nullptr, nullptr, "EN_us", "en", "US"},
        {nullptr, nullptr, nullptr, "$(reboot)", "en", ""},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i]) setenv(kLocaleVars[i], values[i], 1); else unsetenv(kLocaleVars[i]);
        }
        SCOPED_TRACE(std::string(c.code) + " from " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(Platform::SystemLanguage(), c.code);
        EXPECT_EQ(Platform::SystemRegion(), c.region);
    }
}

TEST_F(LocaleEnv, OverrideWinsUntilCleared) {
    setenv("LANG", "de_DE.UTF-8", 1);
    Platform::SetSystemLocale("zh_TW");
    EXPECT_EQ(Platform::SystemLanguage(), "zh");
    EXPECT_EQ(Platform::SystemRegion(), "TW");
    // An override that cannot be read still hides the environment and gives English, although LANG
    // says German. Only an empty override lifts it.
    Platform::SetSystemLocale("not a locale");
    EXPECT_EQ(Platform::SystemLanguage(), "en");
    Platform::SetSystemLocale("");
    EXPECT_EQ(Platform::SystemLanguage(), "de");
}

TEST(PlatformQuit, AsksTheEngineToQuit) {
    Engine::Reset();
    int quitting = 0;
    const auto watching = Engine::Get().quitting.Subscribe([&] { ++quitting; });
    Platform::Quit();
    EXPECT_TRUE(Engine::Get().QuitRequested());
    // The event has already been raised when Quit returns, with no frame run in between.
    EXPECT_EQ(quitting, 1);
    Engine::Reset();
}

class AssetRoots : public ::testing::Test {
protected:
    void TearDown() override { AssetPaths::Reset(); }
    qvtest::TempDir first, second;
};

TEST_F(AssetRoots, ResolveReturnsTheFirstRootHoldingThePath) {
    second.Write("Sound/a.wav", "2");
    second.Write("Sound/b.wav", "2");
    first.Write("Sound/a.wav", "1");
    AssetPaths::SetRoots({first.str(), second.str()});

    EXPECT_EQ(AssetPaths::Resolve("Sound/a.wav"), (first.path() / "Sound/a.wav").string());
    EXPECT_EQ(AssetPaths::Resolve("Sound/b.wav"), (second.path() / "Sound/b.wav").string());
    EXPECT_EQ(AssetPaths::Resolve("Sound/missing.wav"), "");
    // Folders resolve like files, and here too the earlier root wins.
    EXPECT_EQ(AssetPaths::Resolve("Sound"), (first.path() / "Sound").string());
}

TEST_F(AssetRoots, PathsLeavingTheRootsAreRefused) {
    first.Write("inside/x.txt", "x");
    second.Write("secret.txt", "s");
    AssetPaths::SetRoots({(first.path() / "inside").string()});
    // The last entry, a/.., would lead back to the root itself and is refused as well. A leading
    // ./ is allowed and stays in the returned path.
    for (const char* bad : {"", "../secret.txt", "x/../../secret.txt", "/etc/passwd", "..", "a/.."}) {
        EXPECT_EQ(AssetPaths::Resolve(bad), "") << bad;
    }
    EXPECT_EQ(AssetPaths::Resolve("./x.txt"), (first.path() / "inside" / "./x.txt").string());
}

TEST_F(AssetRoots, DefaultRootsAreTheSourceAndBuildAssetFolders) {
    // An empty list means no roots at all, so nothing resolves. Only Reset brings the default
    // folders back.
    AssetPaths::SetRoots({});
    EXPECT_EQ(AssetPaths::Resolve("anything"), "");
    AssetPaths::Reset();
    const std::vector<std::string> expected = {std::string(QV_SOURCE_DIR) + "/assets",
                                               std::string(QV_BINARY_DIR) + "/assets"};
    EXPECT_EQ(AssetPaths::Roots(), expected);
}
