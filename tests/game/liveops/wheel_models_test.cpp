// The three wheels' rules: when a spin is free, what it costs, which sectors come and how
// often, and that every spin pays its prize exactly once, also when the game dies mid-spin.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/TickPrefs.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/BoosterModel.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/LuckyWheelModel.h"
#include "game/liveops/WheelPrize.h"
#include "game/liveops/WinMovesWheelModel.h"
#include "WheelFixture.h"

namespace {

using Daily = DailyBoosterWheelModel;
using WinMoves = WinMovesWheelModel;
using Lucky = LuckyWheelModel;

class WheelModelsTest : public qvtest::WheelFixture {
protected:
    static int Boosters(BoosterType t) { return BoosterModel::Instance().GetCount(t); }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }
    // There is no direct setter, so the balance is reached by adding the difference, which may be
    // negative.
    static void SetCoins(int n) { DataManager::Instance().ChangeCoinsCount(n - Coins()); }

    // The process dies and starts again on the same stored data.
    void Restart(DateTime now) {
        // The clock is started after both resets, so it belongs to the new process. References to
        // models taken before this call must not be used after it; ask for Instance() again.
        engine::Engine::Reset();
        SingletonRegistry::ResetAll();
        StartClock(now);
    }

    // How often each sector comes in `spins` draws, each paid for and collected.
    template <size_t N>
    static std::array<int, N> Tally(int spins, const std::function<std::optional<int>()>& spin,
                                    const std::function<std::optional<int>()>& collect) {
        std::array<int, N> seen{};
        for (int i = 0; i < spins; ++i) {
            const std::optional<int> k = spin();
            // The sector is checked before it is used as an index. On a bad draw the test is
            // marked as failed and the counts so far are returned, which saves repeating the
            // failure thousands of times.
            if (!k || *k < 0 || *k >= static_cast<int>(N)) {
                ADD_FAILURE() << "spin " << i << " drew " << (k ? std::to_string(*k) : "nothing");
                return seen;
            }
            ++seen[static_cast<size_t>(*k)];
            // Collecting must give back the sector just drawn, and it clears the prize before the
            // next spin.
            EXPECT_EQ(collect(), k);
        }
        return seen;
    }
    static void ExpectShares(const std::array<int, 8>& seen, const std::array<int, 8>& in21sOr, int of, int spins) {
        for (size_t k = 0; k < seen.size(); ++k) {
            // The weights are parts of `of`. With weight 4 of 21 and 100000 spins, about 19048 are
            // expected; the standard deviation is about 124, so the allowed distance is about 622.
            const double expected = static_cast<double>(spins) * in21sOr[k] / of;
            // Five standard deviations of a binomial count.
            const double p = static_cast<double>(in21sOr[k]) / of;
            const double slack = 5 * std::sqrt(spins * p * (1 - p)) + 1;
            EXPECT_NEAR(seen[k], expected, slack) << "sector " << k;
        }
    }
};

TEST_F(WheelModelsTest, TheDailyWheelIsFreeAgainAtTheFirstMidnightAfterItsSpin) {
    struct Case {
        const char* name;
        DateTime spinAt;
        DateTime lookAt;
        int next;
    };
    // The wheel counts to the next midnight, not 24 hours from the spin: a spin at 23:59:50 leaves
    // 10 s, one at 00:00:05 leaves 86400 - 5 = 86395 s. A clock earlier than the stamp gives -1,
    // which is neither free nor a countdown.
    const Case cases[] = {
        {"just before midnight", At(2026, 3, 10, 23, 59, 50), At(2026, 3, 10, 23, 59, 50), 10},
        {"at midnight", At(2026, 3, 10, 23, 59, 50), At(2026, 3, 11, 0, 0, 0), 0},
        {"just after midnight", At(2026, 3, 10, 0, 0, 5), At(2026, 3, 10, 0, 0, 5), 86395},
        {"a day and more later", At(2026, 3, 10, 0, 0, 5), At(2026, 3, 12, 9, 0, 0), 0},
        {"clock set back before the stamp", At(2026, 3, 10, 8, 0, 0), At(2026, 3, 9, 23, 0, 0), -1},
        {"a new year", At(2026, 12, 31, 22, 0, 0), At(2027, 1, 1, 0, 0, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the spin stored by the case before, so each case begins with a wheel never spun.
        // The model is asked for again after this.
        FreshProcess();
        StartClock(c.spinAt);
        Daily& wheel = Daily::Instance();
        EXPECT_EQ(wheel.GetNextSpinTime(), 0) << "never spun";
        ASSERT_TRUE(wheel.Spin());
        SetClock(c.lookAt);
        EXPECT_EQ(wheel.GetNextSpinTime(), c.next);
    }
    // 86395 = 23 * 3600 + 59 * 60 + 55, the longest wait among the cases above.
    EXPECT_EQ(Utility::GetWatchString(86395), "23:59:55");
}

TEST_F(WheelModelsTest, TheDailyWheelIsClosedBelowLevelFifteenOrWithoutTheServerTimeOrWithADamagedStamp) {
    struct Case {
        int open;
        bool network;
        const char* stamp;
        int next;
    };
    // Level 15 is the first that opens the wheel. A negative stamp blocks the spin with -1, while
    // text that is no number reads as 0, the same as never spun.
    const Case cases[] = {
        {15, true, "0", 0}, {14, true, "0", -1}, {20, false, "0", -1}, {20, true, "-5", -1}, {20, true, "soon", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open, stamp " + c.stamp);
        FreshProcess();
        StartClock(At(2026, 3, 10, 12, 0, 0));
        LevelDataManager::Instance().SetOpenLevelsCount(c.open);
        Clock().isNetworkTimeReady = c.network;
        engine::Prefs::Get().SetString(Daily::kSpinTimeKey, c.stamp);
        // Validity looks at the level and the server time and not at the stamp, so the wheel with
        // stamp -5 is valid and still cannot be spun.
        EXPECT_EQ(Daily::Instance().IsValid(), c.open >= 15 && c.network);
        EXPECT_EQ(Daily::Instance().GetNextSpinTime(), c.next);
        // A spin is given for exactly 0; the -1 of a closed wheel refuses it just as a running
        // countdown would.
        EXPECT_EQ(Daily::Instance().Spin().has_value(), c.next == 0);
    }
}

TEST_F(WheelModelsTest, TheDailySpinIsSpentAtTheTapAndItsBoosterPaidOnce) {
    Daily& wheel = Daily::Instance();
    const std::optional<int> k = wheel.Spin();
    ASSERT_TRUE(k);
    // The sector is also the index into the reward table, which tells the test which booster to
    // watch.
    const BoosterType won = Daily::rewardItems[static_cast<size_t>(*k)];
    EXPECT_EQ(TickPrefs::Get(Daily::kSpinTimeKey), At(2026, 3, 10, 0, 0, 0).ticks()) << "the day's midnight";
    EXPECT_FALSE(wheel.Spin()) << "one spin a day";
    EXPECT_EQ(Boosters(won), 0) << "paid when the wheel stands";
    EXPECT_EQ(wheel.Collect(), k);
    EXPECT_EQ(Boosters(won), 1);
    // The prize was cleared by the first Collect, so this one returns nothing and the count stays
    // at 1.
    EXPECT_FALSE(wheel.Collect());
    EXPECT_EQ(Boosters(won), 1);
    // The booster names follow each other in the language table in sector order, starting at 343.
    EXPECT_EQ(Daily::PrizeOf(*k).Content(), "You have got 1 " + MultiLanguageSolitaire::GetLanguageStringById(343 + *k));
}

TEST_F(WheelModelsTest, TheClockTickAnnouncesEachNewCountdownAndFallsQuietOnceTheSpinIsDue) {
    int fired = 0;
    // The event is static and the callback refers to a local variable, so the token is kept and
    // the callback removed before the test ends.
    const auto token = Daily::actioStatusChanged.Add(engine::noOwner, [&fired] { ++fired; });
    SetClock(At(2026, 3, 10, 23, 59, 57));
    Daily& wheel = Daily::Instance();
    ASSERT_TRUE(wheel.Spin());
    // The first tick comes before the clock moves and sees 3 s. The six ticks see 3, 2, 1, 0, 0
    // and 0, so the last two bring no change and stay silent.
    for (int s = 0; s < 6; ++s) {
        wheel.TimePassOneSeconds();
        SetClock(Clock().dateTime.AddSeconds(1));
    }
    // 3, 2, 1 and 0; quiet at 0 after that.
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(wheel.lastNextTime, 0);
    Clock().isNetworkTimeReady = false;
    // A remembered value of 5 differs from what a closed wheel reports, so a plain comparison
    // would announce a change; the closed wheel has to stay silent regardless.
    wheel.lastNextTime = 5;
    wheel.TimePassOneSeconds();
    EXPECT_EQ(fired, 4) << "a closed wheel says nothing";
    Daily::actioStatusChanged.Remove(token);
}

TEST_F(WheelModelsTest, TheDailyWheelDrawsOnlyItsFirstSixSectorsEachOneTimeInSix) {
    constexpr int kSpins = 100000;
    Daily& wheel = Daily::Instance();
    const auto seen = Tally<8>(
        kSpins,
        [&wheel] {
            // Removing the stamp makes the wheel look never spun, so it can be drawn again and
            // again without moving the clock.
            engine::Prefs::Get().DeleteKey(Daily::kSpinTimeKey);
            return wheel.Spin();
        },
        [&wheel] { return wheel.Collect(); });
    // The first six sectors share the draws evenly, about 16667 each; the last two have weight 0.
    ExpectShares(seen, {1, 1, 1, 1, 1, 1, 0, 0}, 6, kSpins);
    EXPECT_EQ(Boosters(BoosterType::Add5Cards), 0);
}

TEST_F(WheelModelsTest, TheWinMovesWheelIsFreeEveryFortyEightHoursAndElseCosts139Coins) {
    WinMoves& wheel = WinMoves::Instance();
    // This is the moment the free spin stamps, and the later checks count 48 hours from it, to 3
    // March at 10:00:00.
    SetClock(At(2026, 3, 1, 10, 0, 0));
    SetCoins(300);
    ASSERT_TRUE(wheel.IsFreeSpin());
    ASSERT_TRUE(wheel.Spin());
    wheel.Collect();
    EXPECT_EQ(wheel.GetNextSpinTime(), -1) << "the clock has not moved on since the stamp";
    SetClock(Clock().dateTime.AddSeconds(1.0 / 60)); // a frame later
    // 48 hours are 172800 s. The fraction of a second that has passed does not yet take one off
    // the countdown.
    EXPECT_EQ(wheel.GetNextSpinTime(), 172800);
    const int afterFree = Coins();
    EXPECT_GE(afterFree, 300) << "the free spin cost nothing";

    ASSERT_TRUE(wheel.Spin()) << "the next costs coins";
    wheel.Collect();
    EXPECT_EQ(Coins(), afterFree - 139);
    // Were a paid spin to stamp as well, each one would push the next free spin further away.
    EXPECT_EQ(TickPrefs::Get(WinMoves::kSpinTimeKey), At(2026, 3, 1, 10, 0, 0).ticks()) << "a paid spin stamps nothing";

    // One second short of the 48 hours; the free spin then returns at exactly 48 hours, not a
    // second after.
    SetClock(At(2026, 3, 3, 9, 59, 59));
    EXPECT_EQ(wheel.GetNextSpinTime(), 1);
    SetClock(At(2026, 3, 3, 10, 0, 0));
    EXPECT_TRUE(wheel.IsFreeSpin());
    SetClock(At(2026, 2, 28, 10, 0, 0));
    EXPECT_EQ(wheel.GetNextSpinTime(), -1) << "clock set back: not free, no countdown";
}

TEST_F(WheelModelsTest, APaidSpinThatTheCoinsDoNotCoverDoesNothing) {
    struct Case {
        const char* wheel;
        int coins;
        std::function<std::optional<int>()> spin;
        const char* prizeKey;
    };
    // The win-moves wheel's free spin is spent first.
    TickPrefs::Set(WinMoves::kSpinTimeKey, Clock().dateTime.ticks());
    // Each balance is one coin below the price: 138 against 139, and 69 against 70.
    const Case cases[] = {
        {"win-moves", 138, [] { return WinMoves::Instance().Spin(); }, WinMoves::kPrizeKey},
        {"lucky", 69, [] { return Lucky::Instance().Spin(); }, Lucky::kPrizeKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        SetCoins(c.coins);
        // A refused spin must leave no trace: no coins taken, and no stored prize that a later
        // Collect could pay out.
        EXPECT_FALSE(c.spin());
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_FALSE(engine::Prefs::Get().HasKey(c.prizeKey));
    }
}

TEST_F(WheelModelsTest, WinMovesSectorsPayABoosterOrLeaveFiveCardsToTheLevel) {
    struct Case {
        int sector;
        BoosterType booster;
        int count; // 0: five more cards, nothing granted here
        const char* content;
    };
    const Case cases[] = {
        {0, BoosterType::Turnover, 1, "You have got 1 Turnover"},
        {1, BoosterType::Add5Cards, 0, ""},
        {2, BoosterType::Undo, 1, "You have got 1 Undo"},
        {3, BoosterType::Add5Cards, 0, ""},
        {4, BoosterType::AddJoker, 2, "You have got 2 Add a Joker"},
        {5, BoosterType::Add5Cards, 0, ""},
        {6, BoosterType::Wild, 1, "You have got 1 Wild Card"},
    };
    const WheelPrize prize(WinMoves::kPrizeKey);
    for (const Case& c : cases) {
        SCOPED_TRACE("sector " + std::to_string(c.sector));
        const int before = Boosters(c.booster);
        // Stores the sector as a spin would, so each one is tested on purpose and not left to
        // chance, and no coins are needed.
        prize.Store(c.sector);
        EXPECT_EQ(WinMoves::Instance().Collect(), c.sector);
        EXPECT_EQ(Boosters(c.booster), before + c.count);
        // Sectors 1, 3 and 5 are the play-on ones. They grant no booster here, so their count must
        // stay the same and their text is not checked.
        EXPECT_EQ(WinMoves::IsPlayOn(c.sector), c.count == 0);
        if (c.count) EXPECT_EQ(WinMoves::PrizeOf(c.sector).Content(), c.content);
    }
}

TEST_F(WheelModelsTest, TheWinMovesWheelDrawsItsSevenSectorsEvenly) {
    constexpr int kSpins = 100000;
    // Enough to pay the full price for every spin, whether or not one of them is free.
    SetCoins(kSpins * 139);
    WinMoves& wheel = WinMoves::Instance();
    const auto seen = Tally<8>(kSpins, [&wheel] { return wheel.Spin(); }, [&wheel] { return wheel.Collect(); });
    ExpectShares(seen, {1, 1, 1, 1, 1, 1, 1, 0}, 7, kSpins);
}

TEST_F(WheelModelsTest, TheLuckyWheelsWildComesOneTimeInTwentyOne) {
    constexpr int kSpins = 100000;
    // Exactly the price of all the spins. What is left at the end is therefore prize money and
    // nothing else, which the last check relies on.
    SetCoins(kSpins * 70);
    Lucky& wheel = Lucky::Instance();
    const auto seen = Tally<8>(kSpins, [&wheel] { return wheel.Spin(); }, [&wheel] { return wheel.Collect(); });
    // The weights add up to 1 + 4 + 4 + 3 + 3 + 3 + 3 = 21. The last sector has weight 0.
    ExpectShares(seen, {1, 4, 4, 3, 3, 3, 3, 0}, 21, kSpins);
    // The draws are now compared with what was really granted. Free lives come from two sectors
    // and coins from two, so their counts are added before comparing.
    EXPECT_EQ(Boosters(BoosterType::Wild), seen[0]);
    EXPECT_EQ(Boosters(BoosterType::Undo), seen[5]);
    EXPECT_EQ(LivesModel::Instance().RewardLivesCount(), seen[2] + seen[6]);
    EXPECT_EQ(JackpotModle::Instance().GetFreeCount(), seen[3]);
    EXPECT_EQ(Coins(), 56 * (seen[1] + seen[4]));
}

TEST_F(WheelModelsTest, TheLuckyWheelsPrizesAreNamedWithTheirCounts) {
    const char* const contents[] = {"You have got 1 Wild Card",         "You have got 56 Coins",
                                    "You have got 1 Free Life",         "You have got 1 Jackpot free drop",
                                    "You have got 56 Coins",            "You have got 1 Undo",
                                    "You have got 1 Free Life"};
    // Names follow the sector order, so a change in the reward table has to be matched here.
    for (int k = 0; k < Lucky::kDrawnSectors; ++k) {
        EXPECT_EQ(Lucky::PrizeOf(k).Content(), contents[k]) << k;
        EXPECT_EQ(Lucky::PrizeOf(k).icon, Lucky::rewardItems[static_cast<size_t>(k)]) << k;
    }
}

TEST_F(WheelModelsTest, ASpinCutShortIsPaidOnceAtTheNextStart) {
    // Pays for one lucky spin and one win-moves spin; the daily one is free.
    SetCoins(70 + 139);
    TickPrefs::Set(WinMoves::kSpinTimeKey, Clock().dateTime.ticks());
    // The win-moves spin is set up by hand, with the prize stored and the price taken off below,
    // so that its prize is known to be two jokers.
    WheelPrize(WinMoves::kPrizeKey).Store(4); // two jokers, paid with the coins
    DataManager::Instance().ChangeCoinsCount(-139);
    ASSERT_TRUE(Daily::Instance().Spin());
    const std::optional<int> lucky = Lucky::Instance().Spin();
    ASSERT_TRUE(lucky);
    const int coinsAtKill = Coins();
    // The stored number is the sector plus one, hence the -1 before it is used as an index.
    const BoosterType daily = Daily::rewardItems[static_cast<size_t>(
        engine::Prefs::Get().GetInt(Daily::kPrizeKey) - 1)];
    const int dailyBefore = Boosters(daily);
    const int jokersBefore = Boosters(BoosterType::AddJoker);

    // All three prizes are stored but none is collected at this point, as when the game is killed
    // while the wheels turn.
    Restart(At(2026, 3, 10, 12, 5, 0));
    WheelPrize::PayCutShortSpins();
    // The second call must find nothing left, so the sums below hold just one payment for each
    // wheel.
    WheelPrize::PayCutShortSpins();
    // If the daily prize is also the joker, both wheels add to one counter: 1 from the daily wheel
    // and 2 from win-moves, 3 in all. The next check covers the same case from the joker's side.
    EXPECT_EQ(Boosters(daily), dailyBefore + 1 + (daily == BoosterType::AddJoker ? 2 : 0));
    EXPECT_EQ(Boosters(BoosterType::AddJoker), jokersBefore + 2 + (daily == BoosterType::AddJoker ? 1 : 0));
    EXPECT_EQ(Coins(), coinsAtKill + (Lucky::rewardItems[static_cast<size_t>(*lucky)] == UISuccessfulSolitaireType::Coins ? 56 : 0));
    // The spin's stamp is stored data too and outlives the restart, so being paid late does not
    // give the day's spin back.
    EXPECT_FALSE(Daily::Instance().Spin()) << "the day's spin stays spent";
    EXPECT_TRUE(Logged("of a spin cut short paid"));
}

TEST_F(WheelModelsTest, AStoredPrizeThatIsNoSectorPaysNothing) {
    // Sectors are stored plus one, so 9 would mean sector 8, the first past the eight places 0 to
    // 7.
    for (int stored : {-3, 9, 1000}) {
        engine::Prefs::Get().SetInt(Lucky::kPrizeKey, stored);
        EXPECT_FALSE(Lucky::Instance().Collect()) << stored;
        // The unusable value is removed as well, so it is not met again at the next Collect.
        EXPECT_FALSE(engine::Prefs::Get().HasKey(Lucky::kPrizeKey));
    }
    EXPECT_TRUE(Logged("no wheel sector"));
}

} // namespace
