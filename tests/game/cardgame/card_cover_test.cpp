/*
 * Checks the geometry that decides whether one card covers another, and the defaults of a fresh
 * card model. Small models are built from a position, an angle in degrees and a scale, then handed
 * to the static CardCover functions, which are compared with expected answers worked out from the
 * drawn card size. No state is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/CardModel.h"

namespace {

CardModel At(float x, float y, float angle = 0, float scale = 1) {
    CardModel m;
    m.pos = {x, y};
    m.angle = angle;
    m.scale = scale;
    return m;
}

// The drawn card of scale 1 is 112 x 158 body units at 0.8727273.
constexpr float kWidth = 112 * CardCover::kViewScale;
constexpr float kHeight = 158 * CardCover::kViewScale;

TEST(CardCoverTest, RectanglesOverlapEdgesIncluded) {
    // The angle from a card's centre to its corner, about 54.7 degrees. Turning a card by it lays
    // a corner on the x axis, where the card reaches about 84.5 units instead of the 48.9 of its
    // half width.
    const float diagonal = std::atan2(79.0f, 56.0f) * 180.0f / 3.14159265f;
    struct Case {
        const char* what;
        CardModel upper, lower;
        bool overlap;
    };
    // Touching edges count as overlap, so kWidth (about 97.7) is covered while 0.05 more is not.
    // Two turned cards reach 2 * 84.5 = 169 between centres, which is why 168 still overlaps.
    const Case cases[] = {
        {"same place", At(0, 0), At(0, 0), true},
        {"side by side, edges touching", At(0, 0), At(kWidth, 0), true},
        {"side by side, apart", At(0, 0), At(kWidth + 0.05f, 0), false},
        {"above, edges touching", At(0, 0), At(0, kHeight), true},
        {"165.8 apart in x", At(0, 0), At(165.8f, 0), false},
        {"165.9 apart in x", At(0, 0), At(165.9f, 0), false},
        {"crossing: no corner inside the other", At(0, 0, 90), At(0, 0), true},
        {"turned corners meeting beyond the straight reach", At(0, 0, diagonal), At(168, 0, diagonal + 180), true},
        {"turned, just apart", At(0, 0, 45), At(170, 0, 45), false},
        {"smaller cards", At(0, 0, 0, 0.5f), At(kWidth * 0.5f + 1, 0, 0, 0.5f), false},
        {"diagonal neighbours, corners touching", At(0, 0), At(kWidth, kHeight), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardCover::Overlaps(c.upper, c.lower), c.overlap) << c.what;
        // Covering must not depend on which card is named first, so each case is asked both ways
        // round.
        EXPECT_EQ(CardCover::Overlaps(c.lower, c.upper), c.overlap) << c.what << " (swapped)";
    }
}

TEST(CardCoverTest, PointsOnATurnedCard) {
    const CardModel card = At(10, 20, 90);
    // Turned by 90 degrees, the card has its long side along x: half the height, about 68.9, is
    // still on its edge there, but lies outside the half width of 48.9 along y.
    EXPECT_TRUE(CardCover::Contains(card, {10 + kHeight / 2, 20}));
    EXPECT_FALSE(CardCover::Contains(card, {10, 20 + kHeight / 2}));
    const auto corners = CardCover::Corners(At(0, 0));
    EXPECT_NEAR(corners[0].x, -kWidth / 2, 1e-3);
    EXPECT_NEAR(corners[2].y, kHeight / 2, 1e-3);
}

TEST(CardModelTest, ANewModelIsAFaceUpBlankNormalCard) {
    const CardModel m;
    EXPECT_TRUE(m.isFaceUp);
    EXPECT_EQ(m.cardType, CardType::normal);
    EXPECT_EQ(m.cardKind, CardKind::invalid);
    EXPECT_EQ(m.location, CardLocation::Table);
    EXPECT_EQ(m.number, -1);
    for (bool flag : m.isTopsValid) EXPECT_FALSE(flag);
}

} // namespace
