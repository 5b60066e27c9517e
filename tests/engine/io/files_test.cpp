#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/LogCapture.h"

using engine::Files;
using engine::Paths;

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Paths, FollowsTheEnvironmentUnlessOverridden) {
    TempDir dir;
    Paths::ClearPersistentDataPath();
    const std::string home = (dir / "home").string(), xdg = (dir / "xdg").string();
    EnvVar h("HOME", home.c_str());
    {
        EnvVar x("XDG_DATA_HOME", xdg.c_str());
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "xdg" / "qorvane");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "qorvane")) << "made on demand";
    }
    {
        EnvVar x("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "home" / ".local" / "share" / "qorvane");
    }
    {
        EnvVar x("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "home" / ".local" / "share" / "qorvane");
        Paths::SetPersistentDataPath(dir / "flag");
        EXPECT_EQ(Paths::PersistentDataPath(), dir / "flag");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "flag"));
    }
    Paths::ClearPersistentDataPath();
}

class FilesTest : public testing::Test {
protected:
    void SetUp() override { Paths::SetPersistentDataPath(dir / "data"); }
    void TearDown() override { Paths::ClearPersistentDataPath(); }
    TempDir dir;
    std::filesystem::path data = dir / "data";

    size_t EntriesIn(const std::filesystem::path& p) {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(p)) ++n;
        return n;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporaries) {
    ASSERT_TRUE(Files::WriteAtomic("list", std::string(10000, 'a')));
    ASSERT_TRUE(Files::WriteAtomic("list", std::string_view("short")));
    EXPECT_EQ(Files::ReadText("list"), "short");
    EXPECT_EQ(EntriesIn(data), 1u);

    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::WriteAtomic("nested/dir/bin", bytes));
    EXPECT_EQ(Files::ReadAll("nested/dir/bin"), bytes);
    ASSERT_TRUE(Files::WriteAtomic("empty", std::string_view()));
    EXPECT_EQ(Files::ReadAll("empty"), std::vector<uint8_t>());
}

TEST_F(FilesTest, MissingFilesReadAsNothingQuietly) {
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_EQ(Files::ReadAll("nope"), std::nullopt);
    EXPECT_FALSE(Files::Exists("nope"));
    EXPECT_TRUE(Files::Delete("nope"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilesTest, DeleteAndExists) {
    ASSERT_TRUE(Files::WriteAtomic("a", std::string_view("1")));
    EXPECT_TRUE(Files::Exists("a"));
    EXPECT_TRUE(Files::Delete("a"));
    EXPECT_FALSE(Files::Exists("a"));
    EXPECT_EQ(Files::ReadAll("a"), std::nullopt);
}

TEST_F(FilesTest, AFailedReplaceKeepsWhatWasThereAndCleansUp) {
    std::filesystem::create_directories(data / "busy" / "inner");
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(Files::WriteAtomic("busy", std::string_view("new")));
    EXPECT_TRUE(std::filesystem::is_directory(data / "busy" / "inner"));
    EXPECT_EQ(EntriesIn(data), 2u) << "the temporary file must be gone";
    EXPECT_FALSE(log.Lines().empty());
}

class FilesNames : public FilesTest, public testing::WithParamInterface<const char*> {};

TEST_P(FilesNames, NamesThatLeaveTheFolderAreRefused) {
    const std::string name = GetParam();
    std::ofstream(dir / "outside") << "secret";
    qvtest::LogCapture log{engine::LogLevel::Error};
    EXPECT_FALSE(Files::WriteAtomic(name, std::string_view("x")));
    EXPECT_EQ(Files::ReadAll(name), std::nullopt);
    EXPECT_FALSE(Files::Exists(name));
    EXPECT_FALSE(Files::Delete(name));
    EXPECT_TRUE(std::filesystem::exists(dir / "outside"));
    EXPECT_FALSE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Refused, FilesNames,
                         testing::Values("", "/outside", "../outside", "..", "a/../../outside", "a/..", "dir/",
                                         "/etc/passwd"));

TEST_F(FilesTest, DotsInsideANameAreFine) {
    for (const char* name : {"a..b", "..hidden", "v1.2/x..", "./here"}) {
        EXPECT_TRUE(Files::WriteAtomic(name, std::string_view("ok"))) << name;
        EXPECT_EQ(Files::ReadText(name), "ok") << name;
    }
}

} // namespace
