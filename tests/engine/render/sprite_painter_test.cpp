/*
 * Checks how sprite names are resolved to painters: the built-in shapes, a placeholder for unknown
 * names, and names registered by prefix or bitmap. The tests work on the one shared
 * SpriteRegistry, which the fixture resets after each of them so that registrations don't carry
 * over. Log output is caught by swapping the log's sink for the length of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "support/SpritePaint.h"

using namespace engine;
using qvtest::NearColor;
using qvtest::PaintSprite;

namespace {


// Captures warnings for one test.
struct LogCapture {
    std::vector<std::string> lines;
    Log::Sink old;
    LogCapture() {
        // The sink holds `this`, so the object must stay where it is until its destructor puts the
        // old sink back.
        old = Log::SetSink([this](LogLevel l, std::string_view m) {
            if (l >= LogLevel::Warning) lines.emplace_back(m);
        });
    }
    ~LogCapture() { Log::SetSink(old); }
};

class Painter : public ::testing::Test {
protected:
    void TearDown() override { SpriteRegistry::Get().Reset(); }
};

TEST_F(Painter, TheEngineAloneKnowsOnlyThePlainShapes) {
    SpriteRegistry& reg = SpriteRegistry::Get();
    for (const char* n : {"white", "mask", "circle", "rounded"}) {
        EXPECT_TRUE(reg.Has(n)) << n;
        EXPECT_TRUE(PaintSprite(n, 16, 16).AnyOpaque()) << n;
    }
    for (const char* n : {"panel", "button_primary", "card_h_1", "icon_coin", "bg_sky"}) EXPECT_FALSE(reg.Has(n)) << n;
}

TEST_F(Painter, UnknownNamesGetAPlaceholderAndOneLogLine) {
    LogCapture log;
    PixelCanvas c(40, 40);
    EXPECT_FALSE(SpriteRegistry::Get().Paint("no_such_sprite", c, 1));
    EXPECT_TRUE(c.AnyOpaque());
    PixelCanvas again(40, 40);
    // The second paint of the same unknown name must add no further line to the log.
    SpriteRegistry::Get().Paint("no_such_sprite", again, 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no_such_sprite"), std::string::npos);
}

TEST_F(Painter, GameSpritesRegisterByNamePrefixAndBitmap) {
    SpriteRegistry& reg = SpriteRegistry::Get();
    std::vector<std::string> changed;
    engine::Subscription watching = reg.changed.Subscribe([&](const std::string& n) { changed.push_back(n); });
    std::string painted;
    reg.RegisterPrefix("booster_", [&](PixelCanvas& c, std::string_view n, float) {
        // A prefix painter is handed the full name asked for, so it can tell its sprites apart.
        painted = n;
        c.Clear(Color::Hex(0x00FF00));
    }, {64, 64});
    reg.RegisterPrefix("booster_wild", [&](PixelCanvas& c, std::string_view, float) { c.Clear(Color::Hex(0xFF00FF)); },
                       {64, 64});
    EXPECT_TRUE(NearColor(PaintSprite("booster_bomb", 8, 8).Get(4, 4), Color::Hex(0x00FF00)));
    EXPECT_EQ(painted, "booster_bomb");
    EXPECT_TRUE(NearColor(PaintSprite("booster_wild_2", 8, 8).Get(4, 4), Color::Hex(0xFF00FF))); // the longer prefix

    PixelCanvas advert(2, 1);
    advert.Blend(0, 0, Color::Hex(0xFF0000), 1);
    advert.Blend(1, 0, Color::Hex(0x0000FF), 1);
    reg.RegisterBitmap("advert_7", std::move(advert));
    EXPECT_EQ(reg.NativeSize("advert_7"), (Vec2{2, 1}));
    const PixelCanvas big = PaintSprite("advert_7", 40, 20);
    // Each of the two pixels is stretched over 20 columns; 2 and 37 lie far from the seam at 20.
    EXPECT_TRUE(NearColor(big.Get(2, 10), Color::Hex(0xFF0000)));
    EXPECT_TRUE(NearColor(big.Get(37, 10), Color::Hex(0x0000FF)));
    EXPECT_EQ(changed, (std::vector<std::string>{"booster_", "booster_wild", "advert_7"}));
    // The callback writes to the local `changed`, so it is ended before that goes.
    watching.Reset();
}

} // namespace
