/*
 * Tests the upgrade rules in three layers: the arithmetic of an offer, the milestone bar, and the
 * purchase that spends the player's money. The offer and bar tests pass plain values and
 * callbacks, while the purchase tests run a fake station against the real DataManager singleton.
 * There the path is Quote, which prices the station as it stands, then Buy, which receives that
 * shown offer and decides between Bought, Refused and Changed. Levels count from zero, so the bar
 * shows level 4 as 5.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/DataManager.h"
#include "game/mall/management/MilestoneBar.h"
#include "game/mall/management/UpgradeOffer.h"
#include "game/mall/management/UpgradePurchase.h"
#include "game/mall/management/UpgradeStation.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorDataManager.h"
#include "game/mall/simulation/Milestones.h"
#include "support/GameFixture.h"

namespace {

// --- offers ------------------------------------------------------------------------------------

UpgradeOffer::Input Tall(int level, int mode, const char* wallet) {
    // The price is a flat 100 per step, so an expected price is simply steps times 100. maxStep
    // and maxSpendCash keep their defaults unless a case sets them.
    UpgradeOffer::Input in;
    in.level = level;
    in.topLevel = ElevatorDataManager::kTopLevel;
    in.mode = mode;
    in.wallet = BigNum(wallet);
    in.gemsPerLevel = 0;
    in.stepsCash = [](int n) { return BigNum(100.0f * static_cast<float>(n)); };
    return in;
}

TEST(UpgradeOfferTest, ElevatorAndWarehouseCountsCutAtTheirTopAndAskNoGems) {
    struct Case {
        const char* what;
        UpgradeOffer::Input in;
        int steps;
        const char* price;
        bool affordable;
    };
    UpgradeOffer::Input max = Tall(2390, 3, "1M");
    max.maxStep = 50;  // a search that did not stop at the top is held there
    // In max mode the price comes from the search and is not worked out again after the cut: from
    // level 2390 the 50 steps become 9, yet the offer still reads 2K, not 900.
    max.maxSpendCash = BigNum("2K");
    const Case cases[] = {
        {"x50 one below the top", Tall(2398, 2, "1K"), 1, "100", true},
        {"x10 one below the top", Tall(2398, 1, "1K"), 1, "100", true},
        {"x10 below", Tall(2397 - 10, 1, "1K"), 10, "1.00K", true},
        {"a wallet exactly the price", Tall(5, 1, "1K"), 10, "1.00K", true},
        {"a wallet short", Tall(5, 1, "900"), 10, "1.00K", false},
        {"max, nothing affordable", Tall(0, 3, "10"), 1, "100", false},
        {"max, held at the top", max, 9, "2.00K", true},
    };
    for (const Case& c : cases) {
        const UpgradeOffer::Offer o = UpgradeOffer::Compute(c.in);
        EXPECT_EQ(o.steps, c.steps) << c.what;
        // The expected price also passes through BigNum, so both sides are formatted by the same
        // code and the test does not depend on how "1.00K" is spelled.
        EXPECT_EQ(o.cashText, BigNum(c.price).GetString()) << c.what;
        EXPECT_EQ(o.gems, 0) << c.what;
        EXPECT_TRUE(o.enoughGems) << c.what << ": no blue gems held is fine";
        EXPECT_EQ(o.affordable, c.affordable) << c.what;
    }
    // Level 2399 is the last one: even with 1M in the wallet there are zero steps to offer, and
    // CanBuy must be false.
    const UpgradeOffer::Offer top = UpgradeOffer::Compute(Tall(2399, 3, "1M"));
    EXPECT_TRUE(top.atTop);
    EXPECT_EQ(top.steps, 0);
    EXPECT_FALSE(top.CanBuy());
}

TEST(UpgradeOfferTest, PreviewAddsTheModesCountUncutOrTheMaxOffer) {
    // The second argument is the max offer and counts in mode 3 alone; modes 0, 1 and 2 give 1, 10
    // and 50 whatever it is.
    EXPECT_EQ(UpgradeOffer::PreviewSteps(0, 7), 1);
    EXPECT_EQ(UpgradeOffer::PreviewSteps(1, 7), 10);
    EXPECT_EQ(UpgradeOffer::PreviewSteps(2, 7), 50);
    EXPECT_EQ(UpgradeOffer::PreviewSteps(3, 7), 7);
}

// --- milestone bar -------------------------------------------------------------------------------

TEST(MilestoneBarTest, SegmentsOfTheStoreMilestones) {
    const auto next = [](int l) { return Milestones::Next(DataMangagerStore::bonusLevels, l); };
    const auto start = [](int l) { return Milestones::ThisStart(DataMangagerStore::bonusLevels, l); };
    const MilestoneBar atFive = MilestoneBar::At(4, 10, next, start);  // shown 5 of 0-10
    EXPECT_FLOAT_EQ(atFive.value, 0.5f);
    // The preview may pass 1: five shown levels plus ten more, over a segment of ten, is 1.5.
    EXPECT_FLOAT_EQ(atFive.preview, 1.5f);
    EXPECT_EQ(atFive.next, 10);
    EXPECT_FALSE(atFive.full);

    const MilestoneBar atTen = MilestoneBar::At(9, 1, next, start);
    EXPECT_TRUE(atTen.full) << "shown level 10 is a milestone";
    EXPECT_FLOAT_EQ(atTen.value, 1.0f);
    // At keeps a bar that sits on a milestone full, while After starts the following segment: from
    // 10 to 25 is 15 levels, so the value is 0 and one more level previews 1/15.
    const MilestoneBar after = MilestoneBar::After(9, 1, next);
    EXPECT_EQ(after.next, 25);
    EXPECT_FLOAT_EQ(after.value, 0.0f);
    EXPECT_FLOAT_EQ(after.preview, 1.0f / 15.0f);

    const MilestoneBar last = MilestoneBar::After(DataMangagerStore::kTopLevel, 1, next);
    EXPECT_FLOAT_EQ(last.value, 1.0f) << "past the last milestone the bar stays full";
}

// --- the upgrade tap -----------------------------------------------------------------------------

// A station priced 100 a level, with the store milestones and 2 coins each.
class FakeStation : public UpgradeStation {
public:
    int level = 0;
    int top = DataMangagerStore::kTopLevel;
    int gemsPerLevel = 1;
    int mode = 0;
    float costFactor = 1.0f;
    // Counts calls rather than levels, so a refused tap is caught even if it called LevelUp with
    // zero steps or at the top.
    int levelUps = 0;

    bool Present() const override { return true; }
    int Level() const override { return level; }
    int TopLevel() const override { return top; }
    int GemsPerLevel() const override { return gemsPerLevel; }
    int Mode() const override { return mode; }
    void SetMode(int m) override { mode = m; }
    float CostFactor() const override { return costFactor; }
    BigNum StepsCash(int n) const override { return BigNum(100.0f * static_cast<float>(n)); }
    void MaxSearch(const BigNum& wallet, int& steps, BigNum& cash) override {
        // The search stops one level short of what the wallet covers: 2050 at 100 a level gives
        // 20, minus one is 19. A wallet below one level would give -1, so it is raised to 0.
        steps = static_cast<int>(wallet.GetNum() / (100.0f * costFactor)) - 1;
        if (steps < 0) steps = 0;
        // The cash handed back already includes the cost factor, whereas StepsCash returns the
        // price before it.
        cash = StepsCash(steps) * costFactor;
    }
    void LevelUp(int steps) override {
        level = std::min(level + steps, top);
        ++levelUps;
    }
    int BonusCoins(int from, int to) const override { return Milestones::Coins(DataMangagerStore::bonusLevels, from, to, 2); }
    int NextMilestone(int l) const override { return Milestones::Next(DataMangagerStore::bonusLevels, l); }
    int MilestoneStart(int l) const override { return Milestones::ThisStart(DataMangagerStore::bonusLevels, l); }
    int Phase() const override { return 0; }
    void SetPhase(int) override {}
};

class UpgradePurchaseTest : public qvtest::GameFixture {
protected:
    static DataManager& Data() { return DataManager::Instance(); }
    static void Hold(const char* cash, int gems) {
        // The balances are moved by the difference to the wanted amount, so Hold works from any
        // earlier balance and may lower it.
        Data().ChangeCash(0, BigNum(cash) - Data().GetCurrentCash());
        Data().ChangeBlueGemsCount(gems - Data().GetBlueGemsCount());
    }
    static std::string Cash() { return Data().GetCurrentCash().GetString(); }
};

TEST_F(UpgradePurchaseTest, CashAndGemsAreTakenTogetherBeforeTheStationRisesAndMilestonesPayAtOnce) {
    FakeStation s;
    s.mode = 2;
    Hold("6K", 60);
    // Mode 2 offers 50 steps: 5K cash and, at one gem a level, 50 gems. From 6K and 60 that leaves
    // 1K and 10, and three milestones at 2 coins make 6.
    const UpgradeOffer::Offer shown = UpgradePurchase::Quote(s);
    const UpgradePurchase::Result r = UpgradePurchase::Buy(s, shown);
    EXPECT_EQ(r.outcome, UpgradePurchase::Outcome::Bought);
    EXPECT_EQ(s.level, 50);
    EXPECT_EQ(Cash(), BigNum("1K").GetString());
    EXPECT_EQ(Data().GetBlueGemsCount(), 10);
    EXPECT_EQ(r.coins, 6) << "milestones 10, 25 and 50";
    EXPECT_EQ(Data().GetCoinsCount(), 6) << "paid with the levels, before any coin flies";
}

TEST_F(UpgradePurchaseTest, ATapThatCannotPayOrSawAnotherPriceChangesNothing) {
    struct Case {
        const char* what;
        const char* cash;
        int gems;
        int level;
        float factorAtTap;
        UpgradePurchase::Outcome outcome;
    };
    // Ten steps at factor 0.2 cost 200 cash and 10 gems, so 9 gems or 150 cash fall just short. In
    // the third case the price rises to 1K before the tap; 10K would cover it, but the player
    // agreed to 200, so the outcome is Changed.
    const Case cases[] = {
        {"too few blue gems", "10K", 9, 0, 0.2f, UpgradePurchase::Outcome::Refused},
        {"too little cash", "150", 60, 0, 0.2f, UpgradePurchase::Outcome::Refused},
        {"the cost boost ended while the panel was open", "10K", 60, 0, 1.0f, UpgradePurchase::Outcome::Changed},
        {"at the top", "10K", 60, DataMangagerStore::kTopLevel, 0.2f, UpgradePurchase::Outcome::Refused},
    };
    for (const Case& c : cases) {
        FreshProcess();
        FakeStation s;
        s.mode = 1;
        s.level = c.level;
        s.costFactor = 0.2f;
        Hold(c.cash, c.gems);
        // The shown price may be one the wallet does not cover: a tap that reaches the handler
        // anyway must not pay it.
        const UpgradeOffer::Offer shown = UpgradePurchase::Quote(s);
        // Set between Quote and Buy, so the shown offer keeps the old price while the station
        // already has the new one.
        s.costFactor = c.factorAtTap;
        EXPECT_EQ(UpgradePurchase::Buy(s, shown).outcome, c.outcome) << c.what;
        EXPECT_EQ(s.levelUps, 0) << c.what;
        EXPECT_EQ(Cash(), BigNum(c.cash).GetString()) << c.what;
        EXPECT_EQ(Data().GetBlueGemsCount(), c.gems) << c.what;
    }
}

TEST_F(UpgradePurchaseTest, MaxModeBuysTheSearchedLevelsOrOneAtTheSinglePrice) {
    FakeStation s;
    s.mode = UpgradeOffer::kMaxMode;
    s.gemsPerLevel = 0;
    Hold("2.05K", 0);
    UpgradeOffer::Offer shown = UpgradePurchase::Quote(s);
    EXPECT_EQ(shown.steps, 19);
    EXPECT_EQ(UpgradePurchase::Buy(s, shown).outcome, UpgradePurchase::Outcome::Bought);
    EXPECT_EQ(s.level, 19);
    EXPECT_EQ(Cash(), BigNum("150").GetString());

    // With 50 in hand the search finds 0 steps; the offer then falls back to one step at its full
    // price, shown but not buyable.
    Hold("50", 0);
    shown = UpgradePurchase::Quote(s);
    EXPECT_EQ(shown.steps, 1);
    EXPECT_EQ(shown.cashText, "100");
    EXPECT_FALSE(shown.CanBuy());
}

} // namespace
