/*
 * Checks that ImageCodec keeps pixels exactly through PNG and closely through JPEG, and that bad
 * input gives an empty result or false with a log line, without throwing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

PixelCanvas Pattern() {
    PixelCanvas c(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) c.Blend(x, y, Color{x / 15.f, y / 7.f, 0.5f, 1}, 1);
    c.Blend(3, 3, Color{1, 1, 1, 1}, 0); // leave one pixel as is
    return c;
}

TEST(ImageCodec, PngRoundTripsExactly) {
    const PixelCanvas src = Pattern();
    const std::vector<uint8_t> png = ImageCodec::EncodePng(src);
    // The PNG signature alone takes 8 bytes, with the letters PNG starting at the second; the
    // check also guards the index below.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const PixelCanvas back = ImageCodec::Decode(png);
    ASSERT_EQ(back.width(), 16);
    ASSERT_EQ(back.height(), 8);
    EXPECT_EQ(std::memcmp(back.data(), src.data(), 16 * 8 * 4), 0);
}

TEST(ImageCodec, JpegIsCloseAndSavedFilesDecode) {
    const PixelCanvas src = Pattern();
    const std::vector<uint8_t> jpg = ImageCodec::EncodeJpeg(src, 95);
    ASSERT_GT(jpg.size(), 2u);
    // Every JPEG stream opens with the marker FF D8.
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    const PixelCanvas back = ImageCodec::Decode(jpg);
    ASSERT_EQ(back.width(), 16);
    // JPEG is lossy, so only nearness can be asked for; the source red here is 8/15, about 0.53.
    EXPECT_NEAR(back.Get(8, 4).r, src.Get(8, 4).r, 0.1);

    const qvtest::TempDir dir;
    const std::string path = (dir / "codec.jpg").string();
    ASSERT_TRUE(ImageCodec::SaveJpeg(src, path));
    EXPECT_EQ(ImageCodec::DecodeFile(path).height(), 8);
}

TEST(ImageCodec, BadInputGivesAnEmptyImageAndALogLine) {
    std::vector<std::string> lines;
    const auto old = Log::SetSink([&](LogLevel l, std::string_view m) {
        if (l >= LogLevel::Warning) lines.emplace_back(m);
    });
    // Starts like a PNG but breaks off within the signature, so a glance at the first letters is
    // not enough to reject it.
    const std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_TRUE(ImageCodec::Decode(junk).empty());
    EXPECT_TRUE(ImageCodec::Decode(nullptr, 0).empty());
    EXPECT_TRUE(ImageCodec::DecodeFile("/nonexistent/advert.png").empty());
    EXPECT_TRUE(ImageCodec::EncodePng(PixelCanvas()).empty());
    const qvtest::TempDir dir;
    EXPECT_FALSE(ImageCodec::SavePng(PixelCanvas(), (dir / "empty.png").string()));
    // The sink writes into the local lines list and must be replaced before that list is gone.
    Log::SetSink(old);
    EXPECT_GE(lines.size(), 4u);
}

} // namespace
