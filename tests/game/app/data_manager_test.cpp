/*
 * Checks DataManager against an in-memory preference store, a temporary data folder and a clock
 * that the test moves by hand. A test calls the manager, then reads the raw keys, the data files,
 * the recorded event names or the shop counter to see what the call left behind. The first
 * DataManager::Instance() call on an unmarked store performs the first run, so the store, folder
 * and clock have to be in place before it. Restarts are imitated by resetting the singletons while
 * the store and folder stay. The stored key names and amount texts are compared literally, which
 * makes them part of the saved-data format.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/MemoryPrefs.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/Random.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"
#include "game/app/AudioManager.h"
#include "game/app/CoinShopLink.h"
#include "game/app/DataManager.h"
#include "game/app/DateTime.h"
#include "game/app/SingletonRegistry.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/ElevatorManagerModel.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseManagerModel.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Ticks;

// Gives each test a fresh store, folder and fake clock, plus helpers that restart the game state,
// record events and check the result of a first run. Tests reach the saved data through `prefs`,
// bypassing DataManager, so they can both plant values and verify them.
class DataManagerTest : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Paths::SetPersistentDataPath(dataDir.path());
        InstallPrefs(engine::MemoryPrefs());
        clock = std::make_shared<engine::FakeDeviceClock>();
        engine::DeviceClock::Set(clock);
        engine::Random::Seed(7);
        // Counts requests for the coin shop instead of opening anything; the balance tests compare
        // the count with 0 or 1.
        CoinShopLink::SetOpener([this] { ++shopOpened; });
    }
    void TearDown() override {
        // The opener captures this fixture, so it is cleared before the fixture is destroyed.
        CoinShopLink::SetOpener({});
        GameFixture::TearDown();
        engine::Paths::ClearPersistentDataPath();
    }

    // Copies the given contents into a new store and hands ownership to engine::Prefs. `prefs` is
    // only a borrowed pointer to that store and is pointed at the new one on each call, so a
    // pointer saved earlier must not be used afterwards.
    void InstallPrefs(const engine::MemoryPrefs& contents) {
        auto store = std::make_unique<engine::MemoryPrefs>(contents);
        prefs = store.get();
        engine::Prefs::Set(std::move(store));
    }
    // The process ends and starts again on the same store.
    static DataManager& Restart() {
        // Dropping the singletons makes the next Instance() call build its state from the store
        // and the files again. References obtained before the restart belong to the previous start
        // and must not be used after it.
        SingletonRegistry::ResetAll();
        return DataManager::Instance();
    }

    // Every event of the player data writes its name into `raised`, in the order raised.
    void RecordEvents(DataManager& dm) {
        // The order of this list has no effect on the result: names are recorded when events fire.
        // Calling the helper twice on the same manager subscribes twice, so a name would appear
        // twice unless CleanUp() runs in between.
        const std::vector<std::pair<engine::Action<>*, std::string>> events = {
            {&dm.actionPointsChange, "points"}, {&dm.actionCoinsChange, "coins"},
            {&dm.actionGemsChange, "gems"},     {&dm.actionBlueGemsChange, "blueGems"},
            {&dm.cashChangeAction, "cash"},     {&dm.goldChangeAction, "gold"},
            {&dm.outputChangeAction, "output"}, {&dm.actionCashTypeChanged, "cashType"},
            {&dm.guideFinishAction, "guide"}};
        // Each handler holds its own copy of the name, since `events` is gone when the handler
        // runs. The subscriptions are kept in `watching` so that they last for the whole test.
        for (const auto& [event, name] : events)
            watching.push_back(event->Subscribe([this, name = name] { raised.push_back(name); }));
    }

    // What a completed first run leaves, however many starts it took.
    void ExpectFirstRunComplete(int starts = 1) const {
        // `starts` is the expected start count. A first run that was cut short counts no start,
        // while one that ran to its end without being marked done does, so the callers pass
        // different values.
        EXPECT_EQ(prefs->GetInt("has_run"), 1200);
        EXPECT_EQ(prefs->GetString("cash_count"), "10");
        EXPECT_EQ(prefs->GetString("cash_count_1"), "10");
        EXPECT_EQ(prefs->GetString("cash_count_2"), "10");
        EXPECT_TRUE(prefs->HasKey("gold_count"));
        // The -1 default tells a stored zero from a missing key.
        EXPECT_EQ(prefs->GetInt("gold_count", -1), 0);
        EXPECT_EQ(prefs->GetInt("version"), 1);
        EXPECT_EQ(prefs->GetInt("start_times"), starts);
        EXPECT_EQ(DuildingDataManager::GetDuildingStatus(0, 0, 0), BuildingStatus::can_enter);
        EXPECT_EQ(DuildingDataManager::GetDuildingStatus(0, 1, 0), BuildingStatus::no_enough_cash);

        const StoreManagerModel& stores = StoreManagerModel::Instance();
        // An ASSERT here keeps the lines below from indexing an empty list. It leaves only this
        // helper, not the calling test.
        ASSERT_EQ(stores.InUse().size(), 1u);
        EXPECT_EQ(stores.GetUnuseStoreManagerCount(), 0);
        EXPECT_EQ(stores.InUse()[0]->id, 0);
        EXPECT_EQ(stores.InUse()[0]->assignedPos, 0);
        EXPECT_EQ(stores.InUse()[0]->hiredCash, "10");
        // The index stands one past the id of the only manager, 0, so it shows that exactly one id
        // has been handed out.
        EXPECT_EQ(stores.GetCurrentStoreManagerIndex(), 1);
        ExpectFirstStationManager(ElevatorManagerModel::Instance(), 0);
        ExpectFirstStationManager(WarehouseManagerModel::Instance(), 1);
        EXPECT_FALSE(engine::Files::Exists("store_manager_list_unsued_0_0_0"));
        EXPECT_TRUE(engine::Files::Exists("store_manager_list_inuse_0_0_0"));
        EXPECT_TRUE(engine::Files::Exists("elvator_manager_list_inuse_0_0_0"));
        EXPECT_TRUE(engine::Files::Exists("warehouse_manager_list_inuse_0_0_0"));
    }
    // Serves both station rosters, which offer the same calls but differ in the stored type: 0 for
    // the elevator and 1 for the warehouse.
    template <class Roster>
    static void ExpectFirstStationManager(const Roster& roster, int type) {
        ASSERT_EQ(roster.InUse().size(), 1u);
        EXPECT_EQ(roster.GetUnuseManagerCount(), 0);
        EXPECT_EQ(roster.GetManager(0)->id, 0);
        EXPECT_EQ(roster.GetManager(0)->type, type);
        EXPECT_EQ(roster.GetManager(0)->hiredCash, "100");
        EXPECT_EQ(roster.GetCurrentManagerIndex(), 1);
    }

    qvtest::TempDir dataDir;
    // Owned by engine::Prefs; valid until the next InstallPrefs() or until the store is replaced
    // elsewhere.
    engine::MemoryPrefs* prefs = nullptr;
    std::shared_ptr<engine::FakeDeviceClock> clock;
    int shopOpened = 0;
    std::vector<std::string> raised;
    std::vector<engine::Subscription> watching; // after `raised`: ends before it
};

// --- first run ----------------------------------------------------------------------------------

TEST_F(DataManagerTest, FirstAccessOnAFreshStoreWritesTheStartingState) {
    DataManager& dm = DataManager::Instance();
    ExpectFirstRunComplete();
    EXPECT_EQ(dm.version, 1);
    // The two bounds together pin the balance to 10 through the comparison operators, and the text
    // check below pins its printed form.
    EXPECT_TRUE(dm.GetCurrentCash() >= BigNum(10.0f));
    EXPECT_TRUE(dm.GetCurrentCash() <= BigNum(10.0f));
    EXPECT_EQ(dm.GetCurrentCash().GetRealString(), "10");
    EXPECT_EQ(dm.StartTimes(), 1);
    EXPECT_EQ(dm.GetBlueGemsCount(), 0);
    EXPECT_EQ(dm.GetPointsCount(), 0);
}

TEST_F(DataManagerTest, LaterStartsRewriteNothingAndCountTheStart) {
    // Moves both balances off their starting values, 10 to 15 and 0 to 7, so a restart that wrote
    // the starting state again would be visible.
    DataManager::Instance().ChangeCash(0, BigNum(5.0f));
    DataManager::Instance().ChangeCoinsCount(7);

    DataManager& dm = Restart();
    EXPECT_EQ(dm.GetCash(0).GetRealString(), "15");
    EXPECT_EQ(dm.GetCoinsCount(), 7);
    EXPECT_EQ(dm.StartTimes(), 2);
    EXPECT_EQ(StoreManagerModel::Instance().InUse().size(), 1u);
    EXPECT_EQ(StoreManagerModel::Instance().GetCurrentStoreManagerIndex(), 1);
    EXPECT_EQ(ElevatorManagerModel::Instance().GetCurrentManagerIndex(), 1);
    EXPECT_EQ(WarehouseManagerModel::Instance().GetCurrentManagerIndex(), 1);
}

// The state of the store and the data folder as it stood when a step of the first run had
// just finished: what a process killed right there leaves behind.
struct KillPoint {
    std::string step;
    // A full copy by value, so writes made by later steps do not reach it.
    engine::MemoryPrefs prefs;
    // Only the path of the copied folder; the files themselves live under the test's `snapshots`
    // directory.
    fs::path files;
};

// Runs one complete first run and uses its log lines as hooks: the sink copies the store and the
// folder whenever a step reports its end. Each copy is then restored and started again, and the
// outcome must equal that of an uninterrupted run.
TEST_F(DataManagerTest, AFirstRunKilledAfterAnyStepIsCompletedByTheNextStart) {
    qvtest::TempDir snapshots;
    std::vector<KillPoint> points;
    // The snapshots depend on the step lines reaching the sink, so the level is lowered before the
    // run starts.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    const engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
        constexpr std::string_view prefix = "First run: ";
        // The closing "done" line is left out because it marks a finished run, not a point where
        // one could be cut short.
        if (line.substr(0, prefix.size()) != prefix || line == "First run: done") return;
        // The number of points so far names the folder, giving 0, 1, 2 and so on without clashes.
        const fs::path copy = snapshots.path() / std::to_string(points.size());
        fs::copy(dataDir.path(), copy, fs::copy_options::recursive);
        points.push_back({std::string(line.substr(prefix.size())), *prefs, copy});
    });
    DataManager::Instance();
    // Restored before the replays, which log the same step lines: the sink would otherwise append
    // to `points` while the loop below walks through it.
    engine::Log::SetSink(previous);
    const size_t keysOfOneRun = prefs->Count();
    // Pins the number of steps. If the log text changed, no points would be collected and the loop
    // would pass without checking anything. A new step with its own log line needs this number
    // raised.
    ASSERT_EQ(points.size(), 5u);

    for (const KillPoint& point : points) {
        SCOPED_TRACE("killed after: " + point.step);
        // The old state goes first, then folder and store are swapped, and only then does
        // Instance() run, so that it sees nothing but the snapshot.
        SingletonRegistry::ResetAll();
        fs::remove_all(dataDir.path());
        fs::copy(point.files, dataDir.path(), fs::copy_options::recursive);
        InstallPrefs(point.prefs);
        // Confirms that the completion mark is not yet written at any of the points; otherwise the
        // next start would have nothing to finish.
        EXPECT_FALSE(prefs->HasKey("has_run"));

        DataManager::Instance();
        ExpectFirstRunComplete();
        // An equal key count shows that resuming leaves no additional keys behind.
        EXPECT_EQ(prefs->Count(), keysOfOneRun);
    }
}

TEST_F(DataManagerTest, AFirstRunWhoseRostersCannotBeWrittenIsNotMarkedDoneAndTheNextStartFinishesIt) {
    {
        // The disk counts as full only inside this block, so the restart below can write the
        // rosters.
        qvtest::FullDisk full;
        DataManager::Instance();
    }
    EXPECT_FALSE(prefs->HasKey("has_run"));
    EXPECT_TRUE(Logged("the next start tries again")) << log.All();
    EXPECT_FALSE(engine::Files::Exists("store_manager_list_inuse_0_0_0"));

    Restart();
    // Two starts are expected here: the first run went through to its end and was counted,
    // although it was not marked done.
    ExpectFirstRunComplete(2);
}

// --- coins, gems, blue gems, points -------------------------------------------------------------

struct BalanceCase {
    // One row of the balance table: `balance` is planted under `key`, `change` is called with
    // `delta`, and the remaining fields say what must follow. `events` is compared only when the
    // change is accepted, so refused rows may list it without effect.
    const char* name;
    const char* key;
    int balance;
    int delta;
    // A member pointer lets one test body cover the four change methods.
    bool (DataManager::*change)(int);
    bool accepted;
    std::vector<std::string> events;  // raised on success, in order
    bool shop;
    // Independent of `accepted`: a refused coin spend still plays its sound.
    bool sound;
};

class DataManagerBalanceTest : public DataManagerTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(DataManagerBalanceTest, ChangeIsTestedWrittenAndAnnounced) {
    const BalanceCase& c = GetParam();
    DataManager& dm = DataManager::Instance();
    auto audio = std::make_shared<engine::NullAudio>();
    engine::Audio::Set(audio);
    AudioManager::CreatAudioManager();
    // Discards whatever creating the audio manager may have logged, so only the change under test
    // is counted.
    audio->ClearLog();
    // Planted after the manager exists, which works because the change methods read the balance
    // from the store rather than from a cached copy.
    prefs->SetInt(c.key, c.balance);
    RecordEvents(dm);

    EXPECT_EQ((dm.*c.change)(c.delta), c.accepted);
    // Summed as long long so that the test's own addition cannot overflow at the INT_MAX rows.
    const long long expected = c.accepted ? static_cast<long long>(c.balance) + c.delta : c.balance;
    EXPECT_EQ(prefs->GetInt(c.key), expected);
    // A refused change must raise nothing at all, whatever the row lists.
    EXPECT_EQ(raised, c.accepted ? c.events : std::vector<std::string>{});
    EXPECT_EQ(shopOpened, c.shop ? 1 : 0);
    const bool played = !audio->Plays().empty() && audio->Plays().back().clip == "spend_coins";
    EXPECT_EQ(played, c.sound);
}

// "gold" has to come before "coins". Gem changes use the same stored key but raise only "gems".
const std::vector<std::string> kCoinEvents = {"gold", "coins"};
const std::vector<std::string> kGemEvents = {"gems"};
const std::vector<std::string> kBlueGemEvents = {"blueGems"};
const std::vector<std::string> kPointEvents = {"points"};

// The rows cover the edges of the int range: INT_MAX - 5 plus 5 lands exactly on INT_MAX and is
// accepted, while INT_MAX - 1 plus 5 is refused and the balance stays. Refused spends of coins,
// gems and blue gems ask for the shop; refused points and refused gains do not. Only negative coin
// changes play the sound, so a delta of 0 is accepted silently.
INSTANTIATE_TEST_SUITE_P(
    Currencies, DataManagerBalanceTest,
    ::testing::Values(
        BalanceCase{"CoinSpendBeyondBalance", "gold_count", 3, -5, &DataManager::ChangeCoinsCount, false, kCoinEvents, true, true},
        BalanceCase{"CoinSpendToZero", "gold_count", 3, -3, &DataManager::ChangeCoinsCount, true, kCoinEvents, false, true},
        BalanceCase{"CoinGain", "gold_count", 3, 10, &DataManager::ChangeCoinsCount, true, kCoinEvents, false, false},
        BalanceCase{"CoinZeroDelta", "gold_count", 3, 0, &DataManager::ChangeCoinsCount, true, kCoinEvents, false, false},
        BalanceCase{"CoinGainPastLimit", "gold_count", INT_MAX - 1, 5, &DataManager::ChangeCoinsCount, false, kCoinEvents, false, false},
        BalanceCase{"CoinGainToLimit", "gold_count", INT_MAX - 5, 5, &DataManager::ChangeCoinsCount, true, kCoinEvents, false, false},
        BalanceCase{"CoinSpendPastLowLimit", "gold_count", -1, INT_MIN, &DataManager::ChangeCoinsCount, false, kCoinEvents, true, true},
        BalanceCase{"GemGainIsNoCoinEvent", "gold_count", 0, 10, &DataManager::ChangeGemsCount, true, kGemEvents, false, false},
        BalanceCase{"GemSpendPlaysNothing", "gold_count", 5, -5, &DataManager::ChangeGemsCount, true, kGemEvents, false, false},
        BalanceCase{"GemSpendBeyondBalance", "gold_count", 4, -5, &DataManager::ChangeGemsCount, false, kGemEvents, true, false},
        BalanceCase{"GemGainPastLimit", "gold_count", INT_MAX, 1, &DataManager::ChangeGemsCount, false, kGemEvents, false, false},
        BalanceCase{"BlueGemSpend", "blue_gems_count", 5, -2, &DataManager::ChangeBlueGemsCount, true, kBlueGemEvents, false, false},
        BalanceCase{"BlueGemSpendBeyondBalance", "blue_gems_count", 1, -2, &DataManager::ChangeBlueGemsCount, false, kBlueGemEvents, true, false},
        BalanceCase{"BlueGemGainPastLimit", "blue_gems_count", INT_MAX, INT_MAX, &DataManager::ChangeBlueGemsCount, false, kBlueGemEvents, false, false},
        BalanceCase{"PointGain", "points_count", 0, 1, &DataManager::ChangePointsCount, true, kPointEvents, false, false},
        BalanceCase{"PointSpendBeyondBalanceOpensNothing", "points_count", 0, -1, &DataManager::ChangePointsCount, false, kPointEvents, false, false},
        BalanceCase{"PointGainPastLimit", "points_count", 1, INT_MAX, &DataManager::ChangePointsCount, false, kPointEvents, false, false}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

TEST_F(DataManagerTest, GemsAndCoinsAreOneBalance) {
    DataManager& dm = DataManager::Instance();
    // Both methods work on the same stored number: 0 + 10 gems, then 4 coins off, leaves 6 under
    // either name.
    ASSERT_TRUE(dm.ChangeGemsCount(10));
    EXPECT_EQ(dm.GetCoinsCount(), 10);
    ASSERT_TRUE(dm.ChangeCoinsCount(-4));
    EXPECT_EQ(dm.GetGemsCount(), 6);
}

TEST_F(DataManagerTest, ARefusedSpendAsksThePanelManagerForTheCoinShopBeforeAnythingElseUsedIt) {
    DataManager& dm = DataManager::Instance();
    // Removes the counting opener from SetUp, so the refused spend takes the route used when none
    // is set, seen here by its log line.
    CoinShopLink::SetOpener({});
    EXPECT_FALSE(dm.ChangeCoinsCount(-1));
    EXPECT_EQ(dm.GetCoinsCount(), 0);
    EXPECT_TRUE(Logged("###############enter UIShopCoins"));
}

// --- mall cash ----------------------------------------------------------------------------------

TEST_F(DataManagerTest, CashGainGoesToItsOwnTypeAndReadiesTheUpgradeStepFirst) {
    DataManager& dm = DataManager::Instance();
    RecordEvents(dm);
    ASSERT_TRUE(dm.ChangeCash(1, BigNum(50.0f)));
    EXPECT_EQ(prefs->GetString("cash_count_1"), "60");
    EXPECT_EQ(prefs->GetString("cash_count"), "10");
    EXPECT_TRUE(dm.IsGuideReady(GUIDE_TYPE::GUIDE_UPGRADE_STORE));
    // The order matters: listeners of the cash event already find the upgrade step ready.
    EXPECT_EQ(raised, (std::vector<std::string>{"guide", "cash"}));
}

TEST_F(DataManagerTest, CashGainOfTenOrAFinishedStepLeavesTheUpgradeStep) {
    DataManager& dm = DataManager::Instance();
    ASSERT_TRUE(dm.ChangeCash(0, BigNum(10.0f)));
    // A gain of exactly 10 is not enough to ready the step, and the -1 default shows that the key
    // was not even written. The 1K gain below is enough, but a finished step must not fall back to
    // ready.
    EXPECT_EQ(prefs->GetInt("guide_finish_GUIDE_UPGRADE_STORE", -1), -1);
    dm.SetGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE);
    ASSERT_TRUE(dm.ChangeCash(0, BigNum("1K")));
    EXPECT_TRUE(dm.IsGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE));
}

// A spend slightly above the balance is let through. For a price of 1K the border lies between
// 995, short by 5 and accepted, and 994, short by 6 and refused.
TEST_F(DataManagerTest, CashSpendIsDecidedOnTheRoundedDifference) {
    struct Case {
        const char* balance;
        bool accepted;
    };
    for (const Case& c : {Case{"999", true}, Case{"995", true}, Case{"994", false}, Case{"990", false}}) {
        SCOPED_TRACE(c.balance);
        DataManager& dm = DataManager::Instance();
        prefs->SetString("cash_count", c.balance);
        raised.clear();
        RecordEvents(dm);
        EXPECT_EQ(dm.SpendCurrentCash(BigNum("1K")), c.accepted);
        EXPECT_EQ(raised, c.accepted ? std::vector<std::string>{"cash"} : std::vector<std::string>{});
        // Drops this pass's subscriptions. The manager is the same in the next pass, so without
        // this an accepted spend would record "cash" more than once.
        dm.CleanUp();
        if (!c.accepted) {
            EXPECT_EQ(prefs->GetString("cash_count"), c.balance);
        }
    }
    // Unlike coins and gems, a refused cash spend does not ask for the coin shop.
    EXPECT_EQ(shopOpened, 0);
}

TEST_F(DataManagerTest, AnAcceptedSmallDeficitIsStoredAsTheSlightlyNegativeBalance) {
    DataManager& dm = DataManager::Instance();
    prefs->SetString("cash_count", "999");
    ASSERT_TRUE(dm.SpendCash(0, BigNum("1K")));
    const std::string stored = prefs->GetString("cash_count");
    // 999 minus 1K is a deficit of 1, kept in thousands instead of being raised to zero. Code that
    // reads the balance therefore has to cope with a small negative amount.
    EXPECT_EQ(stored.front(), '-');
    EXPECT_EQ(stored.back(), 'K');
    EXPECT_EQ(dm.GetCash(0).GetRealString(), stored);
    EXPECT_LT(dm.GetCash(0).bigNumValue(), 0.0f);
}

TEST_F(DataManagerTest, AStoredCashTextThatIsNoAmountReadsAsZero) {
    DataManager& dm = DataManager::Instance();
    prefs->SetString("cash_count_2", "lots");
    EXPECT_EQ(dm.GetCash(2).GetRealString(), "0");
}

// --- current mall, tutorial flags, counters, clean-up -------------------------------------------

TEST_F(DataManagerTest, OnlyTheCashTypeAnnouncesAChangeOfMall) {
    DataManager& dm = DataManager::Instance();
    RecordEvents(dm);
    dm.SetCurrentBuilding(3);
    EXPECT_TRUE(raised.empty());
    dm.SetCurrentCashType(2);
    EXPECT_EQ(raised, std::vector<std::string>{"cashType"});
    EXPECT_EQ(prefs->GetInt("current_building"), 3);
    EXPECT_EQ(prefs->GetInt("current_cash_type"), 2);
    EXPECT_EQ(dm.GetCash(2).GetRealString(), dm.GetCurrentCash().GetRealString());
}

TEST_F(DataManagerTest, TutorialFlagsUseTheirNamesLetterForLetter) {
    // The enumerator names are part of the saved keys, odd spellings included. Renaming one would
    // leave flags already saved under the old key unread.
    const std::vector<std::pair<GUIDE_TYPE, std::string>> keys = {
        {GUIDE_TYPE::open_first_store, "guide_finish_open_first_store"},
        {GUIDE_TYPE::GUIDE_COLLECT_MONEY, "guide_finish_GUIDE_COLLECT_MONEY"},
        {GUIDE_TYPE::GUIDE_UPGRADE_STORE, "guide_finish_GUIDE_UPGRADE_STORE"},
        {GUIDE_TYPE::GUIDE_TAP_UPGRADE_BUTTON, "guide_finish_GUIDE_TAP_UPGRADE_BUTTON"},
        {GUIDE_TYPE::GUIDE_OPEN_BOOSTER_STORE, "guide_finish_GUIDE_OPEN_BOOSTER_STORE"},
        {GUIDE_TYPE::GUIDE_BUY_FREE_BOOSTER, "guide_finish_GUIDE_BUY_FREE_BOOSTER"},
        {GUIDE_TYPE::GUIDE_USE_BOOSTER, "guide_finish_GUIDE_USE_BOOSTER"},
        {GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST, "guide_finish_GUIDE_OPEN_VIDIO_BOOST"}};
    DataManager& dm = DataManager::Instance();
    for (const auto& [type, key] : keys) {
        SCOPED_TRACE(key);
        // The flag holds a single state: 1 for ready and 2 for finished. That is why finishing a
        // step also makes IsGuideReady() false.
        dm.SetGuideReady(type, true);
        EXPECT_EQ(prefs->GetInt(key), 1);
        EXPECT_TRUE(dm.IsGuideReady(type));
        dm.SetGuideFinish(type);
        EXPECT_EQ(prefs->GetInt(key), 2);
        EXPECT_TRUE(dm.IsGuideFinish(type));
        EXPECT_FALSE(dm.IsGuideReady(type));
    }
}

// The stored value goes from 2, stays 2 when readied, and drops to 0 when unreadied. The event
// fires on each of the three calls, even the one that changes nothing.
TEST_F(DataManagerTest, ReadyingKeepsAFinishedFlagAndUnreadyingClearsIt) {
    DataManager& dm = DataManager::Instance();
    RecordEvents(dm);
    dm.SetGuideFinish(GUIDE_TYPE::GUIDE_USE_BOOSTER);
    dm.SetGuideReady(GUIDE_TYPE::GUIDE_USE_BOOSTER, true);
    EXPECT_TRUE(dm.IsGuideFinish(GUIDE_TYPE::GUIDE_USE_BOOSTER));
    dm.SetGuideReady(GUIDE_TYPE::GUIDE_USE_BOOSTER, false);
    EXPECT_EQ(prefs->GetInt("guide_finish_GUIDE_USE_BOOSTER", -1), 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"guide", "guide", "guide"}));
}

TEST_F(DataManagerTest, CountersReadAndWriteTheirKeysAndKeepTheLastValue) {
    DataManager& dm = DataManager::Instance();
    dm.SetFaildTimes(dm.FaildTimes() + 1);
    dm.SetEnterStoreTimes(dm.EnterStoreTimes() + 2);
    EXPECT_EQ(prefs->GetInt("failed_times"), 1);
    EXPECT_EQ(prefs->GetInt("enter_store_times"), 2);
    // Written behind the manager's back to separate two readers: GetStartTimes() returns the
    // stored 41 and leaves the field `startTimes` at 1, while StartTimes() also copies the value
    // into the field.
    prefs->SetInt("start_times", 41);
    EXPECT_EQ(dm.GetStartTimes(), 41);
    EXPECT_EQ(dm.startTimes, 1);
    EXPECT_EQ(dm.StartTimes(), 41);
    EXPECT_EQ(dm.startTimes, 41);
}

TEST_F(DataManagerTest, CleanUpSilencesEveryEventAndKeepsTheData) {
    DataManager& dm = DataManager::Instance();
    RecordEvents(dm);
    dm.ChangeCoinsCount(3);
    dm.CleanUp();
    // Forgets the events of the change made before CleanUp(), so anything found later was raised
    // after it.
    raised.clear();
    dm.ChangeCoinsCount(1);
    dm.ChangeGemsCount(1);
    dm.ChangeBlueGemsCount(1);
    dm.ChangePointsCount(1);
    dm.ChangeCash(0, BigNum(20.0f));
    dm.SetCurrentCashType(0);
    dm.outputChangeAction.Invoke();
    EXPECT_TRUE(raised.empty());
    // 3 + 1 coins plus 1 gem, since both share one balance.
    EXPECT_EQ(dm.GetCoinsCount(), 5);
}

// --- per-mall state -----------------------------------------------------------------------------

TEST_F(DataManagerTest, PerMallKeysCarryTheMallSuffix) {
    DataManager& dm = DataManager::Instance();
    // The suffix is made of cash type, building and prestige, in that order.
    EXPECT_EQ(dm.GetPrefsAddString(), "0_0_0");
    // The building is chosen first because the prestige is stored for the current building, here
    // under the key ending in 0_1.
    dm.SetCurrentBuilding(1);
    dm.SetCurrentPrestige(2);
    EXPECT_EQ(prefs->GetInt("buiding_prestige_0_1"), 2);
    EXPECT_EQ(dm.GetPrefsAddString(), "0_1_2");

    dm.SetBarrierStatus(3, 2);
    // Barrier status puts an underscore between suffix and barrier number, but the timer keys
    // below do not: barrier 3 in mall 0_1_2 ends in "_3" here and in "23" there. Saved data
    // depends on both forms.
    EXPECT_EQ(prefs->GetInt("barrier_tatus+0_1_2_3"), 2);
    dm.StartUnblockTime(3);
    EXPECT_TRUE(prefs->HasKey("s_unblock_time_0_1_23"));
    EXPECT_TRUE(prefs->HasKey("t_unblock_time_0_1_23"));
    dm.SetPrestigeCoinsAdded(0, 1, 2);
    EXPECT_EQ(prefs->GetInt("prestige_coins_0_1_2"), 1);
    EXPECT_TRUE(dm.IsPrestigeCoinsAdded(0, 1, 2));
    EXPECT_FALSE(dm.IsPrestigeCoinsAdded(0, 1, 1));

    // Changes the suffix to 0_1_3, so the status and timer stored for prestige 2 are no longer
    // found and read as not set.
    dm.SetCurrentPrestige(3);
    EXPECT_EQ(dm.GetBarrierStatus(3), 0);
    EXPECT_EQ(dm.GetUnblockLeftTime(3), 0.0f);
}

TEST_F(DataManagerTest, PrestigeMultipliersAndPricesFollowTheCount) {
    DataManager& dm = DataManager::Instance();
    // With no prestige yet there is no previous multiplier, hence -1. At a count of 5 the next one
    // is missing instead, and the price becomes nullopt.
    EXPECT_EQ(dm.GetBuidingPrestigeTimes(1, 3), 10);
    EXPECT_EQ(dm.GetBuidingNextPrestigeTimes(1, 3), 17);
    EXPECT_EQ(dm.GetBuidingPrevPrestigeTimes(1, 3), -1);
    EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 0), "23.3ac");
    dm.SetBuidingPrestige(1, 3, 5);
    EXPECT_EQ(dm.GetBuidingPrestigeTimes(1, 3), 120);
    EXPECT_EQ(dm.GetBuidingNextPrestigeTimes(1, 3), -1);
    EXPECT_EQ(dm.GetBuidingPrevPrestigeTimes(1, 3), 84);
    EXPECT_EQ(dm.GetBuidingPrestigeCashString(1, 3), std::nullopt);
    // A building index of 5 gives nullopt instead of a price.
    EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 5), std::nullopt);
    // A count as high as 9 still yields a multiplier.
    dm.SetBuidingPrestige(0, 0, 9);
    EXPECT_EQ(dm.GetBuidingPrestigeTimes(0, 0), 60);
}

TEST_F(DataManagerTest, UnblockTimersRunOnTheClock) {
    DataManager& dm = DataManager::Instance();
    EXPECT_FLOAT_EQ(dm.GetUnblockTotalTime(2), 86400.0f);
    dm.StartUnblockTime(2);
    EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(2), 86400.0f);
    clock->Advance(100);
    EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(2), 86300.0f);
    // Starting a wait that is still running extends it: 86300 seconds left plus another 86400
    // gives 172700.
    dm.StartUnblockTime(2);
    EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(2), 172700.0f);

    dm.StartUnblockTime(0);
    // Takes 1800 seconds off. Barrier 0 has 1800 left after one call, so its whole wait is 3600,
    // and the second call ends it.
    dm.SubtractUnblockTime30m(0);
    EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(0), 1800.0f);
    dm.SubtractUnblockTime30m(0);
    EXPECT_EQ(dm.GetUnblockLeftTime(0), 0.0f);

    // Read before the wait is cut, so the sum below shows that the start time was moved back:
    // start plus the old length falls one second before now. The exact comparison relies on the
    // fake clock standing still. Ticks are stored as decimal text.
    const Ticks length = std::stoll(prefs->GetString("t_unblock_time_0_0_02"));
    dm.SubtractAllUnblockTime(2);
    EXPECT_EQ(dm.GetUnblockLeftTime(2), 0.0f);
    const Ticks start = std::stoll(prefs->GetString("s_unblock_time_0_0_02"));
    EXPECT_EQ(start + length, DateTime::Now().ticks() - engine::kTicksPerSecond);
}

TEST_F(DataManagerTest, AClockSetBackLeavesNoMoreThanTheWait) {
    DataManager& dm = DataManager::Instance();
    dm.StartUnblockTime(1);
    // The start now lies three days in the future. Uncapped, the time left would be the full wait
    // plus 259200 seconds.
    clock->Advance(-3 * 86400.0);
    EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(1), dm.GetUnblockTotalTime(1));
}

TEST_F(DataManagerTest, ShorteningAWaitThatNeverStartedStoresNothing) {
    DataManager& dm = DataManager::Instance();
    // Neither call may create a start time, as that would turn a wait nobody began into a stored
    // one.
    dm.SubtractUnblockTime30m(1);
    dm.SubtractAllUnblockTime(1);
    EXPECT_FALSE(prefs->HasKey("s_unblock_time_0_0_01"));
    EXPECT_EQ(dm.GetUnblockLeftTime(1), 0.0f);
    EXPECT_EQ(dm.GetBarrierStatus(7), 0);
}

TEST_F(DataManagerTest, StoredIncomeIsKeptPerMall) {
    DataManager& dm = DataManager::Instance();
    for (int t = 0; t < 3; ++t) {
        for (int b = 0; b < 5; ++b) EXPECT_EQ(dm.GetIdleCash(t, b).GetRealString(), "0");
    }
    dm.SetIdleCash(1, 4, BigNum("12.345K"));
    // The stored text keeps three digits, so 12.345K becomes 12.3K. GetOutputCash() then reports
    // ten times that, 123K, and the same building under cash type 0 stays at zero.
    EXPECT_EQ(prefs->GetString("idle_cash_1_4"), "12.3K");
    EXPECT_EQ(dm.GetOutputCash(1, 4).GetRealString(), "123K");
    EXPECT_EQ(dm.GetIdleCash(0, 4).GetRealString(), "0");
}

} // namespace
