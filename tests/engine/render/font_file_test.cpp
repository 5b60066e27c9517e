/*
 * Checks that FontFile hands back exactly the bytes on disk, even after the file is deleted, and
 * that a missing or empty file gives no object and one error each.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

TEST(FontFile, HoldsTheFileBytesOrLogsWhyNot) {
    const qvtest::TempDir dir;
    const std::filesystem::path path = dir / "font.bin";
    std::vector<char> bytes(70000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is opened for reading.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto file = FontFile::Open(path.string());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), bytes.size());
    EXPECT_EQ(std::memcmp(file->data(), bytes.data(), bytes.size()), 0);
    std::filesystem::remove(path);
    EXPECT_EQ(std::memcmp(file->data(), bytes.data(), bytes.size()), 0); // still readable once the name is gone

    std::vector<std::string> errors;
    // The sink refers to the local errors list, so the old one must be put back before the test
    // ends.
    const auto old = Log::SetSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_FALSE(FontFile::Open((path.parent_path() / "no_such_font.ttf").string()));
    std::ofstream(path, std::ios::binary).close(); // empty
    EXPECT_FALSE(FontFile::Open(path.string()));
    Log::SetSink(old);
    EXPECT_EQ(errors.size(), 2u);
    std::filesystem::remove(path);
}

} // namespace
