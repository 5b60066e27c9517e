/*
 * Checks the overlays drawn on top of cards by counting opaque pixels in chosen areas and probing
 * single points. Each test starts with a freshly filled sprite registry, which is emptied again
 * afterwards. The limits are pixel counts for a 112 by 158 card, so changing that size means
 * working them out again. Leaf names are also parsed directly, because they carry a number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Palette.h"
#include "game/art/GameArt.h"
#include "game/art/ObstaclePainter.h"
#include "support/SpritePaint.h"

using namespace engine;
using qvtest::NearColor;
using qvtest::PaintSprite;

namespace {

class ObstacleArt : public ::testing::Test {
protected:
    void SetUp() override { GameArt::Register(); }
    void TearDown() override { SpriteRegistry::Get().Reset(); }
};

// The right and bottom bounds are exclusive, so 0, 0, 112, 158 covers the whole card.
int Opaque(const PixelCanvas& c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += c.Get(x, y).a > 0.5f ? 1 : 0;
    return n;
}

// Copies the raw bytes, so comparing two results is exact and a mismatch can't be hidden by a hash
// collision.
std::vector<uint8_t> Pixels(const PixelCanvas& c) { return {c.data(), c.data() + c.width() * c.height() * 4}; }

TEST_F(ObstacleArt, EveryObstacleHasItsOwnOverlayAndLeavesTheCornersClear) {
    const char* names[] = {"obstacle_bandage",       "obstacle_moss_green",     "obstacle_moss_red",
                           "obstacle_vine_green",    "obstacle_vine_red",       "obstacle_key",
                           "obstacle_key_red",       "obstacle_letter",         "obstacle_letter_red",
                           "obstacle_triangle_upper", "obstacle_triangle_lower", "obstacle_suit_h",
                           "obstacle_suit_d",        "obstacle_suit_s",         "obstacle_suit_c",
                           "obstacle_leaves_1",      "obstacle_leaves_2"};
    std::set<std::vector<uint8_t>> seen;
    for (const char* n : names) {
        ASSERT_TRUE(SpriteRegistry::Get().Has(n)) << n;
        const PixelCanvas c = PaintSprite(n, 112, 158);
        EXPECT_GT(Opaque(c, 0, 0, 112, 158), 150) << n;
        // Drawn on the rounded card body only: the very corner pixel stays clear.
        EXPECT_LT(c.Get(0, 0).a, 0.1f) << n;
        EXPECT_LT(c.Get(111, 157).a, 0.1f) << n;
        EXPECT_TRUE(seen.insert(Pixels(c)).second) << n << " looks like another obstacle";
    }
}

TEST_F(ObstacleArt, OverlaysCoverWhatTheyBlockAndShowWhatTheyDoNot) {
    // A letter hides the face; a key, moss and a bandage leave most of it readable.
    EXPECT_GT(Opaque(PaintSprite("obstacle_letter", 112, 158), 10, 10, 102, 148), 92 * 138 * 9 / 10);
    // The limit is 2212 pixels, an eighth of the card.
    EXPECT_LT(Opaque(PaintSprite("obstacle_key", 112, 158), 0, 0, 112, 158), 112 * 158 / 8);
    // Moss may only grow from row 90 down, leaving the upper part of the face clear.
    EXPECT_EQ(Opaque(PaintSprite("obstacle_moss_green", 112, 158), 0, 0, 112, 90), 0);
    // The two triangle halves split the card: together they cover it, apart they barely meet.
    const PixelCanvas up = PaintSprite("obstacle_triangle_upper", 112, 158);
    const PixelCanvas low = PaintSprite("obstacle_triangle_lower", 112, 158);
    // The 8 pixel margin keeps the rounded corners out, where neither half paints. Of the 13632
    // pixels left, fewer than 400 may be covered twice, and fewer than 400 not at all, which
    // allows for the soft diagonal edge.
    int both = 0, none = 0;
    for (int y = 8; y < 150; ++y)
        for (int x = 8; x < 104; ++x) {
            const bool a = up.Get(x, y).a > 0.5f, b = low.Get(x, y).a > 0.5f;
            both += a && b;
            none += !a && !b;
        }
    EXPECT_LT(both, 400);
    EXPECT_LT(none, 400);
    EXPECT_GT(up.Get(20, 20).a, 0.9f);
    // This point mirrors (20, 20) through the card's centre, so it belongs to the other half.
    EXPECT_LT(up.Get(92, 138).a, 0.1f);
    // Moss and vines come in the colour of their pairing.
    EXPECT_TRUE(NearColor(PaintSprite("obstacle_moss_red", 112, 158).Get(66, 150), Palette::Of(PaletteRole::MossRed), 0.15f));
    // Both colours are probed at the same point, so only the tint may differ.
    EXPECT_TRUE(NearColor(PaintSprite("obstacle_moss_green", 112, 158).Get(66, 150), Palette::Of(PaletteRole::MossGreen), 0.15f));
}

TEST_F(ObstacleArt, LeavesNamesCarryTheirCount) {
    struct Case {
        const char* name;
        std::optional<int> count;
    };
    // The count must be above zero and below 100, with digits right up to the end of the name.
    const Case cases[] = {{"obstacle_leaves_1", 1}, {"obstacle_leaves_12", 12}, {"obstacle_leaves_0", std::nullopt},
                          {"obstacle_leaves_", std::nullopt}, {"obstacle_leaves_2x", std::nullopt},
                          {"obstacle_leaves_100", std::nullopt}, {"obstacle_bandage", std::nullopt}};
    // Two empty optionals compare equal, so rejected names need no separate branch.
    for (const Case& c : cases) EXPECT_EQ(ObstaclePainter::ParseLeaves(c.name), c.count) << c.name;
    // The count has to change the drawing, not just parse.
    EXPECT_NE(Pixels(PaintSprite("obstacle_leaves_3", 112, 158)), Pixels(PaintSprite("obstacle_leaves_4", 112, 158)));
}

TEST_F(ObstacleArt, TheGuideHandIsDrawn) {
    const PixelCanvas c = PaintSprite("guide_hand", 64, 64);
    // About a tenth of the 4096 pixels, enough to rule out a blank or stray mark.
    EXPECT_GT(Opaque(c, 0, 0, 64, 64), 400);
    EXPECT_LT(c.Get(63, 0).a, 0.1f);
}

} // namespace
