// A jackpot drop paid for in the real game, the game killed while the ball falls, then started
// again: the next start gives the drop back, once, however it was paid.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "GameInChild.h"
#include "SavedState.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/liveops/JackpotModle.h"
#include "support/TempDir.h"

namespace {

constexpr int kCoins = 100;

std::string Row(const qvtest::SavedState& s, const char* key) {
    const auto it = s.prefs.find(key);
    return it == s.prefs.end() ? "none" : it->second;
}

TEST(JackpotDropKilled, WhileTheBallFallsTheNextStartGivesTheDropBack) {
    for (const int free : {0, 1}) {
        SCOPED_TRACE(free ? "paid with a free drop" : "paid in coins");
        qvtest::TempDir dir;
        qvtest::ChildGame game;
        game.dataDir = dir.path();
        game.inGame = [free] {
            DataManager& data = DataManager::Instance();
            data.ChangeCoinsCount(kCoins - data.GetCoinsCount());
            engine::Prefs::Get().SetInt(JackpotModle::kFreeDropKey, free);
            JackpotModle& jackpot = JackpotModle::Instance();
            jackpot.SetJackpotType(JackpotType::Loading);
            if (jackpot.Drop() != JackpotModle::DropResult::Dropped) ::_exit(3);
            // The drop's frame has ended; the ball is in the air.
            engine::Prefs::Get().CommitNow();
            ::raise(SIGKILL);
        };
        const qvtest::ChildEnd killed = qvtest::RunGameInChild(game);
        ASSERT_EQ(killed.signal, SIGKILL) << killed.log;
        const qvtest::SavedState inFlight = qvtest::SavedState::Of(dir.path());
        ASSERT_EQ(Row(inFlight, "gold_count"), "integer " + std::to_string(free ? kCoins : kCoins - 70)) << inFlight;

        qvtest::ChildGame next;
        next.dataDir = dir.path();
        next.frames = 60;
        const qvtest::ChildEnd started = qvtest::RunGameInChild(next);
        ASSERT_TRUE(started.exited && started.code == 0) << started.log;
        const qvtest::SavedState after = qvtest::SavedState::Of(dir.path());
        EXPECT_EQ(Row(after, "gold_count"), "integer " + std::to_string(kCoins)) << started.log;
        EXPECT_EQ(Row(after, JackpotModle::kFreeDropKey), "integer " + std::to_string(free)) << started.log;
        EXPECT_EQ(Row(after, JackpotModle::kDropInFlightKey), "none") << "given back once";
    }
}

} // namespace
