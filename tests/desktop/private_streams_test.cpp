/*
 * Checks that files opened while a PrivateStreams object lives, on the thread that made it, skip
 * the C library's stream lock and still read correctly. Each check opens a real temporary file and
 * asks its stream for the locking mode, so it tests the effect and not the class's own state.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "desktop/PrivateStreams.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class PrivateStreamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also keeps the test body from running.
        if (!PrivateStreams::InForce()) GTEST_SKIP() << "this build keeps the C library's own fopen";
        m_file = m_dir.Write("compose.txt", "compose table\n");
    }

    // Whether a file opened now, on this thread, skips the stream lock; and
    // that it still reads what is in it.
    bool OpensPrivately() const {
        FILE* f = std::fopen(m_file.c_str(), "r");
        if (!f) return false;
        // A query changes nothing; FSETLOCKING_BYCALLER means that the stream's calls take no lock
        // themselves.
        const bool unlocked = __fsetlocking(f, FSETLOCKING_QUERY) == FSETLOCKING_BYCALLER;
        std::string text;
        for (int c; (c = std::getc(f)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(f);
        EXPECT_EQ(text, "compose table\n");
        return unlocked;
    }

    qvtest::TempDir m_dir;
    fs::path m_file;
};

TEST_F(PrivateStreamsTest, OnlyFilesThisThreadOpensInsideTheScopeSkipTheLock) {
    // What a library's call reaches is the stand-in, not only this test's own.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "fopen"), reinterpret_cast<void*>(&std::fopen));
    EXPECT_FALSE(OpensPrivately());
    {
        const PrivateStreams outer;
        EXPECT_TRUE(OpensPrivately());
        // Starts at the failing value, so the thread must really write false; join makes the write
        // visible before it is read.
        bool otherThread = true;
        std::thread([&] { otherThread = OpensPrivately(); }).join();
        EXPECT_FALSE(otherThread);
        { const PrivateStreams inner; }
        EXPECT_TRUE(OpensPrivately()) << "an inner scope ending ends the outer one";
    }
    EXPECT_FALSE(OpensPrivately());
}

TEST_F(PrivateStreamsTest, AFileThatCannotOpenStillFailsAsBefore) {
    const PrivateStreams scope;
    // Cleared first so that an old ENOENT cannot pass for this call's.
    errno = 0;
    EXPECT_EQ(std::fopen((m_file.string() + ".missing").c_str(), "r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
