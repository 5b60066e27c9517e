#include <gtest/gtest.h>

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/JackpotSlotMotion.h"
#include "game/liveops/PinballBoard.h"

namespace {

constexpr float kStep = engine::PhysicsWorld::kFixedStep;
constexpr float kLimitSeconds = 20;

int CoinsOf(BonusType bonus) {
    if (bonus == BonusType::Unusual || bonus == BonusType::Jackpot)
        return JackpotModle::bonusCount[static_cast<size_t>(bonus) - 1];
    return 0;
}

// Drops until the ball lands or the limit passes; the slot reached, or -1.
int Fall(PinballBoard& board) {
    board.Release();
    while (board.LandedSlot() < 0 && board.FallSeconds() < kLimitSeconds) board.Step(kStep);
    return board.LandedSlot();
}

TEST(JackpotSlotMotion, SlidesTurnsAtTheEndsAndSpeedsUpOffTheMiddle) {
    struct Case {
        const char* name;
        float x, speed;
        bool changeSpeed;
        float xAfter, speedAfter;
    };
    const Case cases[] = {
        {"plain step right", 0, 8, false, 8, 8},
        {"past the right end turns back", 170, 8, false, 176, -8},
        {"past the left end turns back", -170, -8, false, -176, 8},
        {"speed-up outside the middle is not pushed", -100, -8, true, -100, -9.6f},
        {"speed-up in the middle pushes on", 10, 8, true, 40, 9.6f},
        {"speed-up in the middle heading left", 65, -9.6f, true, 35, -11.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JackpotSlotMotion m;
        m.x = c.x;
        m.speed = c.speed;
        if (c.changeSpeed) m.ChangeSpeed();
        else m.Step();
        EXPECT_FLOAT_EQ(m.x, c.xAfter);
        EXPECT_FLOAT_EQ(m.speed, c.speedAfter);
    }
    JackpotSlotMotion m;
    m.speed = -11.2f;
    m.ResetSpeed();
    EXPECT_FLOAT_EQ(m.speed, 8);
}

TEST(PinballBoard, TheSlotsStandInBoardOrderAndTheJackpotSlidesOnItsTrack) {
    PinballBoard board;
    for (int i = 0; i + 1 < PinballBoard::kSlots; ++i) {
        if (i == PinballBoard::kJackpotSlot || i + 1 == PinballBoard::kJackpotSlot) continue;
        EXPECT_LT(board.SlotCentre(i).x, board.SlotCentre(i + 1).x) << i;
    }
    // The panel labels slot i as prize i + 1 up to the jackpot, then counts back down.
    for (int i = 0; i < PinballBoard::kSlots; ++i) {
        const int label = i <= 5 ? i + 1 : 5 - i % 5;
        EXPECT_EQ(static_cast<int>(PinballBoard::kSlotPrizes[static_cast<size_t>(i)]), label) << i;
    }

    const engine::Vec2 start = board.SlotCentre(PinballBoard::kJackpotSlot);
    EXPECT_FLOAT_EQ(start.y, PinballBoard::kSlotRowOrigin.y + JackpotSlotMotion::vectorY);
    board.Step(10 * kStep);
    EXPECT_FLOAT_EQ(board.SlotCentre(PinballBoard::kJackpotSlot).x, start.x + 80);
    board.slotMoving = false;
    board.Step(10 * kStep);
    EXPECT_FLOAT_EQ(board.SlotCentre(PinballBoard::kJackpotSlot).x, start.x + 80) << "stands still when told";
}

TEST(PinballBoard, TheBallRestsAtItsStartUntilReleased) {
    PinballBoard board;
    board.Step(1);
    EXPECT_EQ(board.BallPosition(), PinballBoard::kBallStart);
    EXPECT_FALSE(board.Falling());
    board.Release();
    board.Step(0.2f);
    EXPECT_LT(board.BallPosition().y, PinballBoard::kBallStart.y);
    EXPECT_NEAR(board.FallSeconds(), 0.2f, kStep);
    board.Rest();
    EXPECT_EQ(board.BallPosition(), PinballBoard::kBallStart);
    EXPECT_EQ(board.FallSeconds(), 0);
}

TEST(PinballBoard, TheBumperZoneSpeedsTheJackpotSlotUpOncePerDrop) {
    PinballBoard board;
    board.slotMoving = false;
    board.JackpotSlot().x = 100; // off the middle: no push
    board.Release();
    // Rattling sideways in the mouth of the gap, touching its walls again and again.
    board.PlaceBall({0, -466}, {400, 0});
    for (int i = 0; i < 60; ++i) board.Step(kStep);
    EXPECT_TRUE(board.ChangedSpeed());
    EXPECT_FLOAT_EQ(board.JackpotSlot().speed, 9.6f);
    EXPECT_FLOAT_EQ(board.JackpotSlot().x, 100);

    board.Release();
    EXPECT_FALSE(board.ChangedSpeed()) << "the next drop may speed it up again";
    board.PlaceBall({0, -466}, {400, 0});
    for (int i = 0; i < 60; ++i) board.Step(kStep);
    EXPECT_FLOAT_EQ(board.JackpotSlot().speed, 11.2f);
}

// A thousand drops at random moments of the turning obstacles and the sliding slot: every one
// lands within the limit, each reports one slot, and the jackpot is rare enough that a drop
// pays back less in coins than it costs.
TEST(PinballBoard, EveryDropLandsAndTheCoinsWonStayBelowTheDropPrice) {
    engine::Random::Seed(7);
    PinballBoard board;
    std::array<int, PinballBoard::kSlots> landed{};
    int slotReports = 0;
    board.slotTouched.Add(engine::noOwner, [&](int) { ++slotReports; });
    long coins = 0;
    constexpr int kDrops = 1000;
    for (int drop = 0; drop < kDrops; ++drop) {
        board.Rest();
        board.Step(engine::Random::Range(0.0f, 6.0f));
        const int slot = Fall(board);
        ASSERT_GE(slot, 0) << "drop " << drop << " stuck at " << board.BallPosition().x << ", "
                           << board.BallPosition().y;
        // The ball rolls on for the reward's two seconds without a second report.
        for (int i = 0; i < 120; ++i) board.Step(kStep);
        ++landed[static_cast<size_t>(slot)];
        coins += CoinsOf(PinballBoard::kSlotPrizes[static_cast<size_t>(slot)]);
    }
    EXPECT_EQ(slotReports, kDrops);
    EXPECT_LT(static_cast<double>(coins) / kDrops, JackpotModle::dropGold);
    for (int i = 0; i < PinballBoard::kSlots; ++i) EXPECT_GT(landed[static_cast<size_t>(i)], 0) << "slot " << i;
}

} // namespace
