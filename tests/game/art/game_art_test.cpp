/*
 * Paints registered sprites by name into small canvases and checks their pixels against the
 * palette. The fixture fills the shared sprite registry before each test and empties it
 * afterwards, so no test depends on another. Probes are single pixels or counts of near-matching
 * pixels, tied to the canvas size passed to PaintSprite. Card name parsing is checked apart from
 * any painting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRegistry.h"
#include "support/SpritePaint.h"
#include "engine/ui/Palette.h"
#include "game/art/CardPainter.h"
#include "game/art/GameArt.h"

using namespace engine;
using qvtest::NearColor;
using qvtest::PaintSprite;

namespace {

// Xor followed by multiply makes the result depend on byte order as well as content. It reads the
// pixels as one run of four bytes each, so rows must follow each other without padding. The size
// is not mixed in; compare only images of equal size.
uint64_t HashOf(const PixelCanvas& c) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < c.width() * c.height() * 4; ++i) {
        h ^= c.data()[i];
        h *= 1099511628211ull;
    }
    return h;
}


class Art : public ::testing::Test {
protected:
    void SetUp() override { GameArt::Register(); }
    void TearDown() override { SpriteRegistry::Get().Reset(); }
};

TEST_F(Art, RegisteredByNameEachPaintsItsOwnNonEmptyImage) {
    const char* names[] = {"panel",      "panel_plain", "panel_inset", "button_primary", "button_secondary",
                           "button_warning", "card_h_12", "card_d_12",  "card_s_1",       "card_c_10",
                           "card_back",  "card_joker",  "icon_coin",   "icon_gem",       "icon_gem_blue",
                           "icon_cash",  "icon_heart",  "icon_star",   "icon_star_off",  "icon_lock",
                           "icon_gear",  "icon_clock",  "icon_close",  "icon_plus",      "icon_check",
                           "bg_sky",     "bg_felt",     "bar_back",    "bar_fill",       "circle"};
    std::set<uint64_t> seen;
    for (const char* n : names) {
        // Stops the test here, since painting an unregistered name would tell nothing useful.
        ASSERT_TRUE(SpriteRegistry::Get().Has(n)) << n;
        const PixelCanvas c = PaintSprite(n, 112, 158);
        EXPECT_TRUE(c.AnyOpaque()) << n;
        // The insert reports false when an earlier name gave the same hash.
        EXPECT_TRUE(seen.insert(HashOf(c)).second) << n << " looks like another sprite";
    }
}

TEST_F(Art, ButtonsUseThePaletteGradientAndOutline) {
    const PixelCanvas c = PaintSprite("button_primary", 240, 96);
    // Row 10 of 96 is already a little way down the gradient, so the match with the top colour is
    // loose.
    EXPECT_TRUE(NearColor(c.Get(120, 10), Palette::Of(PaletteRole::PrimaryTop), 0.08f));
    EXPECT_TRUE(NearColor(c.Get(120, 86), Palette::Of(PaletteRole::PrimaryBottom), 0.08f));
    EXPECT_TRUE(NearColor(c.Get(1, 48), Palette::Of(PaletteRole::PrimaryOutline), 0.12f));
    EXPECT_EQ(c.Get(0, 0).a, 0.0f); // rounded corner
    const PixelCanvas s = PaintSprite("button_secondary", 240, 96);
    EXPECT_TRUE(NearColor(s.Get(120, 10), Palette::Of(PaletteRole::SecondaryTop), 0.08f));
}

TEST_F(Art, CardsShowTheirSuitColourAndBack) {
    auto countNear = [](const PixelCanvas& c, Color want) {
        int n = 0;
        // Nearly opaque pixels only, which leaves soft outer edges out of the count.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.Get(x, y).a > 0.9f && NearColor(c.Get(x, y), want, 0.1f)) ++n;
        return n;
    };
    const PixelCanvas heart = PaintSprite("card_h_5", 112, 158);
    const PixelCanvas spade = PaintSprite("card_s_5", 112, 158);
    EXPECT_GT(countNear(heart, Palette::Of(PaletteRole::CardRed)), 500);
    // Zero proves that the suit colour replaces the black ink rather than being added to it.
    EXPECT_EQ(countNear(heart, Palette::Of(PaletteRole::CardBlack)), 0);
    EXPECT_GT(countNear(spade, Palette::Of(PaletteRole::CardBlack)), 500);
    // A spot near the bottom middle, where the card face is bare.
    EXPECT_TRUE(NearColor(heart.Get(56, 150), Color::White()));
    const PixelCanvas back = PaintSprite("card_back", 112, 158);
    EXPECT_TRUE(NearColor(back.Get(3, 79), Palette::Of(PaletteRole::CardBackBorder)));
    // The canvas has 17696 pixels, so this asks for about a ninth of them.
    EXPECT_GT(countNear(back, Palette::Of(PaletteRole::CardBack)), 2000);
    EXPECT_GT(countNear(back, Palette::Of(PaletteRole::CardBackLattice)), 300);
}

TEST_F(Art, CardNamesParseStrictly) {
    struct Case {
        const char* name;
        bool ok;
        char suit;
        int rank;
    };
    // Ranks run from 1 to 13, and nothing may follow the number. The suit and rank of rejected
    // rows are placeholders that are never read.
    const Case cases[] = {{"card_h_1", true, 'h', 1},   {"card_c_13", true, 'c', 13}, {"card_d_7", true, 'd', 7},
                          {"card_x_3", false, 0, 0},    {"card_h_0", false, 0, 0},    {"card_h_14", false, 0, 0},
                          {"card_h_1x", false, 0, 0},   {"card_h", false, 0, 0},      {"card_back", false, 0, 0}};
    for (const Case& c : cases) {
        const auto f = CardPainter::ParseName(c.name);
        ASSERT_EQ(f.has_value(), c.ok) << c.name;
        if (f) {
            EXPECT_EQ(f->suit, c.suit);
            EXPECT_EQ(f->rank, c.rank);
        }
    }
    EXPECT_EQ(CardPainter::RankText(1), "A");
    EXPECT_EQ(CardPainter::RankText(10), "10");
    EXPECT_EQ(CardPainter::RankText(12), "Q");
}

} // namespace
