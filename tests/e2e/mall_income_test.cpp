// The mall's income side as a player meets it: research bought open and raised from the map,
// earnings paid once by the idle-cash pop-up after three hours away (twice by its video), and
// collections that a kill at any write step neither repeats nor loses.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "GameInChild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/GameScenes.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/VideoRewards.h"
#include "game/app/ViewMapController.h"
#include "game/mall/management/AwayCollect.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/IdleCashPayout.h"
#include "game/mall/management/ResearchItem.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/management/UIResearch.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallEntrance.h"
#include "game/mall/simulation/MallTemplates.h"
#include "MallScreenFixture.h"
#include "support/TempDir.h"

using engine::GameObject;

namespace {

// Plays the mall's income through its panels in this process, and its collections through child
// games that may be killed. The panel tests share one path: a floor earns until a rate is stored,
// the game restarts with the device clock moved on, and the idle-cash panel pays the time away.
// The kill test runs three child games over one data directory: one leaves earnings waiting, one
// collects them, one logs what it finds. That log line is how the saved state gets back to the
// parent, which parses it.
class MallIncome : public qvtest::MallScreenFixture {
protected:
    // The first floor bought and run for ten minutes, so that a rate is stored.
    BigNum RunTheFirstFloor() {
        FloorStoreOpenMananger::Instance()->GetFloor(0)->OnButtonOpenByCashTaped();
        RunFor(600, 0.1f);
        // Running frames does not move the fake device clock, so it is moved by the same 600
        // seconds; otherwise game and device would disagree on how long the mall ran.
        clock->Advance(600);
        return DataManager::Instance().GetIdleCash(0, 0);
    }
    void QuitForThreeHours() {
        Restart();
        MallTemplates::Register();
        // The clock moves between the restart and the start, so the starting game finds a gap of
        // 10800 seconds since its last stamp.
        clock->Advance(3 * 3600);
        StartAndShowTheMall();
        RunFor(3);
        // The pop-up may have opened during the three seconds above; the check is asked for by
        // hand when it has not.
        if (!UIManager::IsShowing(UIIdleCash::Instance())) ViewMapController::CheckPopUp();
        Frames(2);
    }
    static float Cash() { return DataManager::Instance().GetCash(0).GetNum(); }
};

TEST_F(MallIncome, ThreeHoursAwayPayRateTimesTimeTimesMultipliersOnce) {
    StartAndShowTheMall();
    const BigNum rate = RunTheFirstFloor();
    ASSERT_GT(rate.GetNum(), 0);
    // A 2x boost over the whole time away doubles it.
    BoosterDataManager::Instance().ChangeBooster(BOOSTER_TYPE::BOOSTER_2X, 1, BOOSTER_TIME::BOOSTER_TIME_12H);
    // The booster granted above is spent here, before quitting. Its 12 hours outlast the three
    // away, so the factor 2 holds for the whole gap.
    BoosterDataManager::Instance().UseBooster(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_12H);
    Frames(2);

    QuitForThreeHours();
    UIIdleCash* panel = UIIdleCash::Instance();
    ASSERT_TRUE(UIManager::IsShowing(panel));
    const BigNum shown(panel->textIdleCash.Get()->text());
    // A rate of 5 would show about 5 * 2 * 10800 = 108000. One percent is 108 seconds of income,
    // which leaves room for the seconds run around the restart and for rounding in the shown text.
    EXPECT_NEAR(shown.GetNum(), rate.GetNum() * 2 * 10800, rate.GetNum() * 2 * 10800 * 0.01);
    const float before = Cash();
    panel->OnButtonCollectTaped();
    // The second tap must add nothing: paying again would make the gain twice the shown amount and
    // fail the next check.
    panel->OnButtonCollectTaped();
    EXPECT_NEAR(Cash() - before, shown.GetNum(), shown.GetNum() * 0.001);
    RunFor(5);
    const float paid = Cash();

    // Nothing is kept for the next start.
    Restart();
    MallTemplates::Register();
    StartAndShowTheMall();
    RunFor(3);
    // The clock was not moved before this start, so seconds kept here could only be left over from
    // the collection already paid.
    EXPECT_EQ(IdleCashPayout::KeptSeconds(0, 0), 0);
    EXPECT_FALSE(UIIdleCash::shouldPopUp);
    // At least, not equal: the open floor may go on earning after the restart.
    EXPECT_GE(Cash(), paid) << "the paid amount stayed";
}

TEST_F(MallIncome, TheVideoPaysTwiceTheShownAmountInstead) {
    StartAndShowTheMall();
    RunTheFirstFloor();
    QuitForThreeHours();
    UIIdleCash* panel = UIIdleCash::Instance();
    ASSERT_TRUE(UIManager::IsShowing(panel));
    const float shown = BigNum(panel->textIdleCash.Get()->text()).GetNum();
    const float before = Cash();
    SystemNotify::isVideoReady = true;
    // The flag is set by hand, so the panel is refreshed to take it in before the video button is
    // tapped.
    panel->RefreshContent();
    panel->OnButtonVideoTaped();
    SystemNotify::Instance()->NotifyVideoWatched("");
    // Both the plain collect and a second video report come after the payout and must add nothing.
    // With 1000 shown the gain is 2000; an extra collect would make it 3000, an extra video 4000.
    panel->OnButtonCollectTaped();
    SystemNotify::Instance()->NotifyVideoWatched("");
    EXPECT_NEAR(Cash() - before, 2 * shown, shown * 0.002);
    // The flag is static and outlives the test, so it is put back for the tests that follow in
    // this process.
    SystemNotify::isVideoReady = false;
}

TEST_F(MallIncome, ResearchIsBoughtOpenFromTheMapAndRaised) {
    StartAndShowTheMall();
    DataManager::Instance().ChangeCash(0, BigNum("3ab"));
    ResearchModel::Instance().ChangeResearchGear(ResearchType::Green, 11);
    UIManager::Instance().OpenPanel(UIPanelType::UIMenu);
    Frames(2);
    GameObject* map = UIManager::Instance().GetPanel(UIPanelType::UIMenu)->gameObject();
    map->FindChild("body/ButtonResearch")->GetComponent<engine::Button>()->Press();
    RunFor(0.5f);
    auto* research = static_cast<UIResearch*>(UIManager::Instance().GetPanel(UIPanelType::UIResearch));
    ASSERT_TRUE(UIManager::IsShowing(research));
    research->buttonLockUnlock.Get()->Press();
    // Time for the unlock to play out, since the lock object is expected to be hidden by the next
    // checks.
    RunFor(1.2f);
    EXPECT_TRUE(ResearchModel::Instance().IsResearchUnlocked());
    EXPECT_FALSE(research->objLock.Get()->activeSelf());
    // The item is selected first; the level-up button takes no argument and works on the
    // selection.
    research->OnButtonItemTaped(research->greenItems[0].Get());
    research->OnButtonUnlockLevelUpTaped();
    research->OnButtonUnlockLevelUpTaped();
    EXPECT_EQ(ResearchModel::Instance().GetUpgradeItemLevel(0, 0), 2);
    // The 11 gears granted above are used up exactly by the two raises, so a wrong price at either
    // level shows here.
    EXPECT_EQ(ResearchModel::Instance().GetResearchGearCount(ResearchType::Green), 0);
}

// --- a game killed while it collects -------------------------------------------------------

void MallLeftAgo(int c, int b, double seconds, const char* rate) {
    TimeManager::CreatTimeManager();
    TimeManager& clock = *TimeManager::Instance();
    DataManager::Instance().SetIdleCash(c, b, BigNum(rate));
    // The game's time is set back so that the stamp written next lies the given seconds in the
    // past, then restored. Without the restore the mall would not seem to have been left at all.
    clock.dateTime = clock.dateTime.AddSeconds(-seconds);
    TimeManager::SetLeftBuidingDeltaTime(c, b);
    clock.dateTime = clock.dateTime.AddSeconds(seconds);
}

// Three hours kept for the idle-cash pop-up of the first mall, and two ice malls waiting.
void SetUpWaiting() {
    MallLeftAgo(0, 0, 3 * 3600, "100");
    // Turns the first mall's stamp into kept seconds for the pop-up: 10800 s at a rate of 100 is
    // worth 1.08e6.
    AwayIncome::Check(0, 0);
    // The ice malls keep plain stamps: 1000 s at 1 and 1000 s at 2 make 3000, or 6000 when doubled
    // by the video.
    MallLeftAgo(1, 0, 1000, "1");
    MallLeftAgo(1, 1, 1000, "2");
}

// Collects the idle cash, then the ice malls by their video, each again a frame later.
class Collector : public engine::Component {
protected:
    void Update() override {
        // One action per frame, so a collection and its repeat fall in different frames. From the
        // fifth frame on nothing happens.
        switch (m_frame++) {
        case 0: IdleCashPayout::PayKept(0, 0, 1); break;
        case 1: AwayCollect::CollectDoubled(1); break;
        case 2: IdleCashPayout::PayKept(0, 0, 1); break;
        case 3: AwayCollect::CollectDoubled(1); break;
        default: break;
        }
    }

private:
    int m_frame = 0;
};

void Collect() {
    TimeManager::CreatTimeManager();
    GameObject* go = GameObject::Create("Collector");
    // The collector must outlive the scene loads of a starting game, or its later steps would be
    // lost.
    GameObject::DontDestroyOnLoad(go);
    go->AddComponent<Collector>();
}

void Report() {
    TimeManager::CreatTimeManager();
    const DataManager& data = DataManager::Instance();
    std::ostringstream out;
    // The order of values and filler words is a contract with the parser in the test below; change
    // both together.
    out << "collected " << data.GetCash(0).GetNum() << " " << data.GetCash(1).GetNum() << " kept "
        << IdleCashPayout::KeptSeconds(0, 0) << " away " << TimeManager::GetLeftBuidingDeltaTime(1, 0) << " "
        << TimeManager::GetLeftBuidingDeltaTime(1, 1);
    engine::Log::Info(out.str());
}

qvtest::ChildEnd RunGame(const std::filesystem::path& dir, int killAt, void (*action)()) {
    // A killAt of 0 is passed for runs that must reach their end; a positive one picks the write
    // step to die at.
    return qvtest::RunGameKilledAtWriteStep(dir, 8, killAt, action);
}

TEST(MallIncomeKilled, AtRandomWriteStepsNoCollectionIsPaidTwiceOrLost) {
    // A fixed seed repeats the same kill steps in each run, which keeps the two round counts
    // checked at the end stable.
    engine::Random::Seed(31);
    int paidRounds = 0, keptRounds = 0;
    for (int round = 0; round < 16; ++round) {
        qvtest::TempDir dir;
        ASSERT_TRUE(RunGame(dir.path(), 0, &SetUpWaiting).exited);
        const int killAt = engine::Random::Range(1, 40);
        const qvtest::ChildEnd killed = RunGame(dir.path(), killAt, &Collect);
        const qvtest::ChildEnd next = RunGame(dir.path(), 0, &Report);
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        SCOPED_TRACE("killed at step " + std::to_string(killAt) + (killed.exited ? " (ran to the end)" : ""));
        const size_t at = next.log.find("collected ");
        ASSERT_NE(at, std::string::npos) << next.log;
        // Skips the 10 characters of "collected " to reach the first number.
        std::istringstream in(next.log.substr(at + 10));
        float cash0 = 0, cash1 = 0, kept = 0, away0 = 0, away1 = 0;
        std::string word;
        in >> cash0 >> cash1 >> word >> kept >> word >> away0 >> away1;
        // The idle cash: kept and unpaid, or paid once and no longer kept.
        (kept > 0 ? keptRounds : paidRounds)++;
        // Kept seconds decide which outcome to expect, and the wallet must agree: still at its
        // starting 10, or 10 plus 100 * 10800. Kept and paid together, or neither, fails.
        if (kept > 0) {
            EXPECT_NEAR(kept, 10800, 60);
            EXPECT_NEAR(cash0, 10, 0.01);
        } else {
            EXPECT_NEAR(cash0, 10 + 1.08e6f, 1e3);
        }
        // The ice malls: still waiting, or paid twice their 3K once with their clocks restarted.
        if (away0 > 100) {
            // Both ice malls must be on the same side of 100 seconds, so a kill that restarted one
            // clock and left the other at about 1000 is caught.
            EXPECT_GT(away1, 100);
            EXPECT_NEAR(cash1, 10, 0.01);
        } else {
            EXPECT_LT(away1, 100);
            EXPECT_NEAR(cash1, 10 + 6000, 200);
        }
    }
    // The kills fell both before and after a collection was committed.
    EXPECT_GT(paidRounds, 0);
    // Without both counts above zero the rounds could pass while testing a single outcome.
    EXPECT_GT(keptRounds, 0);
}

} // namespace
