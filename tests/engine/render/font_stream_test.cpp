#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/FontStream.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Reads at the places a font engine asks for (headers, records that straddle
// the stream's blocks, whole tables, the very end), each after a seek, in an
// order that makes the stream drop and read again the blocks it keeps.
TEST(FontStream, ReadsWhatTheFileHoldsWhereverItIsAsked) {
    const qvtest::TempDir dir;
    const std::filesystem::path path = dir / "font.bin";
    std::vector<unsigned char> bytes(70001);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 31 + i / 251);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    SDL_RWops* rw = FontStream::Open(path.string());
    ASSERT_TRUE(rw);
    EXPECT_EQ(SDL_RWsize(rw), static_cast<Sint64>(bytes.size()));
    struct Case {
        Sint64 at;
        size_t count, expected;
    };
    const Case cases[] = {{0, 12, 12},          {4090, 12, 12},  {40000, 4, 4},     {8190, 3000, 3000},
                          {100, 20000, 20000},  {60000, 4, 4},   {20000, 4, 4},     {12288, 4096, 4096},
                          {4092, 4, 4},         {69990, 20, 11}, {70001, 4, 0},     {0, 70001, 70001},
                          {36864 - 1, 2, 2},    {65530, 4, 4},   {4095, 1, 1},      {69632, 369, 369}};
    for (const Case& c : cases) {
        std::vector<unsigned char> got(c.count, 0xEE);
        ASSERT_EQ(SDL_RWseek(rw, c.at, RW_SEEK_SET), c.at);
        ASSERT_EQ(SDL_RWread(rw, got.data(), 1, c.count), c.expected) << c.at << "+" << c.count;
        for (size_t i = 0; i < c.expected; ++i)
            ASSERT_EQ(got[i], bytes[static_cast<size_t>(c.at) + i]) << c.at << "+" << c.count << " at " << i;
        EXPECT_EQ(SDL_RWtell(rw), c.at + static_cast<Sint64>(c.expected));
    }
    // Reads go on from where the last one ended, and seeks count from there or from the end.
    unsigned char two[2] = {};
    SDL_RWseek(rw, 10, RW_SEEK_SET);
    SDL_RWread(rw, two, 1, 2);
    ASSERT_EQ(SDL_RWread(rw, two, 1, 2), 2u);
    EXPECT_EQ(two[0], bytes[12]);
    EXPECT_EQ(SDL_RWseek(rw, -1, RW_SEEK_END), static_cast<Sint64>(bytes.size()) - 1);
    EXPECT_EQ(SDL_RWseek(rw, -2, RW_SEEK_CUR), static_cast<Sint64>(bytes.size()) - 3);
    EXPECT_LT(SDL_RWseek(rw, -1, RW_SEEK_SET), 0);
    EXPECT_EQ(SDL_RWclose(rw), 0);
}

TEST(FontStream, WhatIsNoReadableFileOpensNothingAndSaysSo) {
    const qvtest::TempDir dir;
    qvtest::LogCapture log;
    EXPECT_FALSE(FontStream::Open((dir / "no_such_font.ttf").string()));
    EXPECT_FALSE(FontStream::Open(dir.str()));
    EXPECT_EQ(log.Count(), 2u);
}

} // namespace
