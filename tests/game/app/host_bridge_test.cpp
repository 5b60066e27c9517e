/*
 * Exercises the two-way bridge between the game and its host. Calls on SystemPorting reach the
 * host as number codes and event names, which ScriptedHost records; the host answers with messages
 * to the object named SystemNotify, which pays rewards into models, preferences and open panels.
 * Messages sent with SendMessage wait for a frame, while Deliver acts at once, so tests that
 * compare clock ticks exactly use Deliver. Two large tables drive the video and purchase rewards,
 * and each of their rows starts from FreshProcess so that singletons and counters do not leak into
 * the next. The fixture must install the host and create the SystemNotify object before a message
 * can have an effect.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Game.h"
#include "engine/host/HostMessages.h"
#include "engine/host/ScriptedHost.h"
#include "engine/io/Prefs.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpSettings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/FakeDeviceClock.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIPurchaseSuccessful.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UILives.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/cardgame/progression/UIRetryBooster.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/UICowVideo.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/farm/UIMakeItRain.h"
#include "game/farm/VideoDoubleModelFarm.h"
#include "game/liveops/UIGemsTreasueBox.h"
#include "game/mall/management/BOOSTER_TIME.h"
#include "game/mall/management/BOOSTER_TYPE.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/UICollectMenu.h"
#include "game/mall/management/UICollectSuccessful.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIIncomeOffer.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/UIDailyDelivery.h"
#include "game/shop/UIHolidayOffer.h"
#include "game/shop/PiggyBankModel.h"
#include "game/shop/UIPiggyBank.h"
#include "game/shop/UIPremiumDelibery.h"
#include "game/shop/UIShopCoins.h"
#include "game/shop/UIStarterPack.h"
#include "game/shop/UIStore.h"
#include "game/shop/VideoGiftItem.h"
#include "game/shop/WatchAd.h"
#include "support/GameFixture.h"

namespace {

using engine::ScriptedHost;

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }
DataManager& Data() { return DataManager::Instance(); }
UIManager& Panels() { return UIManager::Instance(); }

// Registers a factory under the path made of the template folder and the panel type's name, the
// key under which the panel is later loaded. The factory runs long after this call returns, so it
// holds the type by value.
template <class Panel>
void RegisterPanel(UIPanelType type) {
    engine::Resources::Register(std::string(UIManager::kTemplateFolder) + std::string(UIPanelTypeName(type)),
                                [type](engine::GameObject* parent) {
                                    auto* go = engine::GameObject::Create(std::string(UIPanelTypeName(type)), parent);
                                    go->AddComponent<Panel>();
                                    return go;
                                });
}

// The panel templates the dispatch tables reach.
void RegisterPanels() {
    RegisterPanel<UIPurchaseSuccessful>(UIPanelType::UIPurchaseSuccessful);
    RegisterPanel<UIRetryBooster>(UIPanelType::UIRetryBooster);
    // A plain UIBasePanel is enough here, because the tests check just that this panel opens.
    RegisterPanel<UIBasePanel>(UIPanelType::UIVideoBonus);
    RegisterPanel<UIShopCoins>(UIPanelType::UIShopCoins);
    RegisterPanel<UIIdleCash>(UIPanelType::UIIdleCash);
    RegisterPanel<UIStoreManagerSell>(UIPanelType::UIStoreManagerSell);
    RegisterPanel<UICollectMenu>(UIPanelType::UICollectMenu);
    RegisterPanel<UICowVideo>(UIPanelType::UICowVideo);
    RegisterPanel<UIGameEnd>(UIPanelType::UIGameEnd);
    RegisterPanel<UILives>(UIPanelType::UILives);
    RegisterPanel<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
    RegisterPanel<UIMakeItRain>(UIPanelType::UIMakeItRain);
    RegisterPanel<UIAddMoves>(UIPanelType::UIAddMoves);
    RegisterPanel<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox);
    RegisterPanel<UIIncomeOffer>(UIPanelType::UIIncomeOffer);
    RegisterPanel<UIIdleCashOffer>(UIPanelType::UIIdleCashOffer);
    RegisterPanel<UIStarterPack>(UIPanelType::UIStartPack);
    RegisterPanel<UIPremiumDelibery>(UIPanelType::UIPremiumDelibery);
    RegisterPanel<UIDailyDelivery>(UIPanelType::UIDailyDelivery);
    RegisterPanel<UIHolidayOffer>(UIPanelType::UIHolidayOffer);
    RegisterPanel<UIPiggyBank>(UIPanelType::UIPiggyBank);
}

// A fresh process with the bridge, the game clock (whose configuration request never
// answers), the panel root and a scripted host that answers every video request at once.
class HostBridgeTest : public qvtest::GameFixture {
protected:
    // The clock, the server and the scripted answer have to be in place before FreshProcess, which
    // creates the TimeManager. The panel templates are registered once per test and stay valid
    // through the further FreshProcess calls of the tables.
    void SetUp() override {
        GameFixture::SetUp();
        engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>());
        engine::HttpSettings::SetServer("http://game.test");
        engine::Http::InstallFake().Script(std::string(TimeManager::kConfigPath),
                                           engine::HttpResponse::Success(200, ""), engine::FakeHttpClient::kNever);
        RegisterPanels();
        FreshProcess();
    }

    // Also run between the cases of a table.
    void FreshProcess() {
        GameFixture::FreshProcess();
        // Subscribers and the booster type are static and would otherwise carry over from the case
        // before.
        NextPurchase::actionChange.Clear();
        UIRetryBooster::boosterType = -1;
        // A new host starts with empty lists of codes and events, so a case can compare the whole
        // list instead of its tail.
        host = std::make_shared<ScriptedHost>();
        // The answer carries an empty argument: the host does not say which video was watched, so
        // the receiver has to rely on the kind recorded with the request.
        host->OnCode(SystemPorting::ANDROID_MSG_SHOW_VIDEO_AD, {{"SystemNotify", "NotifyVideoWatched", ""}});
        qorvane::Game::SetHost(host);
        engine::GameObject::Create(UIManager::kRootName);
        TimeManager::CreatTimeManager();
        SystemNotify::Create();
        // Taken once everything is set up, so CoinsGained counts just what the case itself pays
        // out.
        coinsAtStart = Data().GetCoinsCount();
        log.Clear();
    }

    // The player asks for a video; the host shows it and reports it watched.
    void WatchVideo(VideoResquet kind) {
        // The host's answer is queued during this call; the frame that follows delivers it and
        // pays the reward.
        SystemPorting::OpenVideoAd(kind);
        Frames(1);
    }
    void HostSays(const std::string& method, const std::string& arg) {
        engine::HostMessages::SendMessage("SystemNotify", method, arg);
        Frames(1);
    }
    // The player asks for the item; the host reports it bought.
    void Buy(int item) {
        // Items count from 1, so the code is the first item's code plus item minus 1: with 51 for
        // the first, item 9 gives 59 and item 30 gives 80. The answer must be scripted before
        // BuyItem, because the host replies when the code arrives.
        host->OnCode(SystemPorting::ANDROID_MSG_BUY_ITEM1 - 1 + item, {{"SystemNotify", "NotifyItemBought", std::to_string(item)}});
        SystemPorting::BuyItem(static_cast<InAppPurchaseItem>(item));
        Frames(1);
    }

    template <class Panel>
    Panel* Open(UIPanelType type) {
        Panels().OpenPanel(type);
        // Gives null if the registered panel is of another class than Panel.
        return dynamic_cast<Panel*>(Panels().GetPanel(type));
    }
    static bool IsOpen(UIPanelType type) {
        UIBasePanel* panel = UIManager::Instance().GetPanel(type);
        // A pointer alone proves nothing, since a closed panel can keep its instance; it must also
        // be active and showing.
        return panel && panel->isActive && UIManager::IsShowing(panel);
    }
    int CoinsGained() { return Data().GetCoinsCount() - coinsAtStart; }

    std::shared_ptr<ScriptedHost> host;
    int coinsAtStart = 0;
};

// --- outgoing calls -----------------------------------------------------------------------

TEST_F(HostBridgeTest, OutgoingCallsSendTheirCodes) {
    // Level calls add the level to a base of 20000, 30000 or 40000, so failing level 260 sends
    // 40260. The list is compared whole, which also catches a call that sends a second code.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"buy coin pack 1", [] { SystemPorting::BuyItem(InAppPurchaseItem::coins); }, 51},
        {"buy starter pack", [] { SystemPorting::BuyItem(InAppPurchaseItem::start_pack); }, 59},
        {"buy bundle0", [] { SystemPorting::BuyItem(InAppPurchaseItem::bundle0); }, 80},
        {"enter level", [] { SystemPorting::EnterLevel(12); }, 20012},
        {"win level", [] { SystemPorting::WinLevel(7); }, 30007},
        {"fail level", [] { SystemPorting::FailedLevel(260); }, 40260},
        {"video", [] { SystemPorting::OpenVideoAd(VideoResquet::free_gems); }, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host->codes.clear();
        c.call();
        EXPECT_EQ(host->codes, std::vector<int>{c.code});
    }
}

TEST_F(HostBridgeTest, VideoRequestRecordsTheKindAndNamesItInTheEvent) {
    // Without a scripted answer the requests stay outstanding, so HasVideoRequest can still be
    // seen as true below.
    qorvane::Game::SetHost(host = std::make_shared<ScriptedHost>()); // no answer this time
    SystemPorting::OpenVideoAd(VideoResquet::win_double);
    // Replaces the request for win_double, since one kind is remembered at a time. Kind 13 has no
    // name, so its event carries the number.
    SystemPorting::OpenVideoAd(static_cast<VideoResquet>(13));
    EXPECT_EQ(SystemNotify::videoBonusType, static_cast<VideoResquet>(13));
    EXPECT_TRUE(SystemNotify::HasVideoRequest());
    EXPECT_EQ(host->statistics, (std::vector<std::string>{"video_win_double", "video_13"}));
}

TEST_F(HostBridgeTest, BigAdNeedsMoreThanThreeOpenLevels) {
    // Both sides of the limit are tried: 3 open levels send nothing, 4 send the code.
    LevelDataManager::Instance().SetOpenLevelsCount(3);
    SystemPorting::OpenBigAd();
    EXPECT_TRUE(host->codes.empty());
    LevelDataManager::Instance().SetOpenLevelsCount(4);
    SystemPorting::OpenBigAd();
    EXPECT_EQ(host->codes, std::vector<int>{SystemPorting::ANDROID_MSG_SHOW_AD});
}

TEST_F(HostBridgeTest, ProgressIsSentOncePerInstallation) {
    SystemPorting::SendProgress(3);
    SystemPorting::SendProgress(3);
    // The text and the number 3 share the preference key progress3, so the text form is held back
    // as well.
    SystemPorting::SendProgress("3");
    SystemPorting::SendProgress(0);
    EXPECT_EQ(host->statistics, (std::vector<std::string>{"progress3", "progress0"}));
    EXPECT_EQ(Prefs().GetInt("progress3"), 1);

    Prefs().DeleteAll(); // a wiped store makes every step sendable again
    SystemPorting::SendProgress(3);
    EXPECT_EQ(host->statistics.back(), "progress3");
    // Three events in all: progress3, progress0, and progress3 again after the wipe.
    EXPECT_EQ(host->statistics.size(), 3u);
}

TEST_F(HostBridgeTest, JackpotDropIsOneEvent) {
    // The argument 4 leaves no trace in the event name.
    SystemPorting::JackpotDrop(4);
    EXPECT_EQ(host->statistics, std::vector<std::string>{"jackpot_drop"});
}

TEST_F(HostBridgeTest, AFailingHostCallIsLoggedNotThrown) {
    // Both ways out to the host throw, codes and events alike. SystemPorting has to catch this
    // itself, so that a broken host costs a log line and not the game.
    struct ThrowingHost : engine::IHost {
        void SaveParam(int) override { throw std::runtime_error("no activity"); }
        void SendStatistics(const std::string&) override { throw std::runtime_error("no activity"); }
    };
    qorvane::Game::SetHost(std::make_shared<ThrowingHost>());
    EXPECT_NO_THROW(SystemPorting::EnterLevel(3));
    EXPECT_NO_THROW(SystemPorting::SendStatisticsToAndroid("lucky_wheel_spin"));
    EXPECT_NO_THROW(SystemPorting::OpenVideoAd(VideoResquet::free_gems));
    EXPECT_TRUE(Logged("no activity"));
}

// --- video-ready state ----------------------------------------------------------------------

TEST_F(HostBridgeTest, VideoReadyRaisesItsEventOnlyWhenTurningTrue) {
    int raised = 0;
    const auto watching = SystemNotify::actionVideoReady.Subscribe([&] { ++raised; });
    // The steps share one state, so their order matters. The count goes up when the flag turns
    // from false to true: at the first "1", after "0" has cleared it, and after "2" has cleared
    // it, which makes 3. The empty text, "yes" and "1.0" leave both flag and count alone.
    const struct {
        const char* arg;
        bool ready;
        int raisedSoFar;
    } steps[] = {
        {"1", true, 1}, {"1", true, 1},     // a second "1" raises nothing
        {"", true, 1},                      // empty: nothing
        {"0", false, 1}, {"1", true, 2},    // cleared, then raised again
        {"2", false, 2},                    // any other number clears
        {"1", true, 3}, {"yes", true, 3},   // no number: ignored
        {"1.0", true, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string("argument \"") + s.arg + "\"");
        HostSays("NotifyVideoReady", s.arg);
        EXPECT_EQ(SystemNotify::isVideoReady, s.ready);
        EXPECT_EQ(raised, s.raisedSoFar);
    }
    EXPECT_TRUE(Logged("\"yes\", which is no whole number"));
}

// --- the video reward table ------------------------------------------------------------------

struct VideoCase {
    VideoResquet kind;
    std::function<void()> arrange;
    std::function<void()> check;
};

// Seconds of video boost left for one pair of cash type and building; 0 means that no boost runs.
double Boost(int cash, int building) { return TimeManager::GetVideoBoosterTimeLeftSeconds(cash, building); }

// Finds a panel without opening it. The result is null if the panel is missing or of another
// class, and the checks below use it directly, so their row has to open the panel first.
template <class Panel>
Panel* PanelOf(UIPanelType type) {
    return dynamic_cast<Panel*>(UIManager::Instance().GetPanel(type));
}

TEST_F(HostBridgeTest, EachWatchedVideoPaysItsKind) {
    // Returns a function that opens the panel instead of opening it now, because a panel opened
    // while the table is built would not survive FreshProcess.
    auto open = [](UIPanelType type) { return [type] { Panels().OpenPanel(type); }; };
    // Rows with a bare number use the kind's value directly. Kind 3, for example, must take 1800
    // seconds off the unblock time of building 2; the tolerance of 2 seconds covers the time that
    // passes meanwhile.
    const std::vector<VideoCase> cases = {
        {VideoResquet::add_video_double_time,
         [] {
             // The boost belongs to the current pair, so cash type 1 in building 2 must have time
             // left while type 0 in building 0 has none.
             Data().SetCurrentCashType(1);
             Data().SetCurrentBuilding(2);
         },
         [] {
             EXPECT_GT(Boost(1, 2), 0);
             EXPECT_EQ(Boost(0, 0), 0);
         }},
        {static_cast<VideoResquet>(3), [] { Data().StartUnblockTime(2); },
         [] { EXPECT_NEAR(Data().GetUnblockTotalTime(2) - Data().GetUnblockLeftTime(2), 1800, 2); }},
        {VideoResquet::idle_cash, open(UIPanelType::UIIdleCash),
         [] { EXPECT_TRUE(PanelOf<UIIdleCash>(UIPanelType::UIIdleCash)->hasCollect); }},
        {VideoResquet::sell_manager_100,
         [] {
             StoreManagerModel& store = StoreManagerModel::Instance();
             // Makes sure a first manager exists, so that the one created next is the spare put up
             // for sale. The panel finds it through its static fields, which are set before it
             // opens.
             if (!store.GetStoreManager(0)) store.NewStoreManager(0, "1");
             UIStoreManagerSell::bm = store.NewStoreManager(0, "2K");
             UIStoreManagerSell::department = ManagerDepartment::floor;
             Panels().OpenPanel(UIPanelType::UIStoreManagerSell);
         },
         [] { EXPECT_EQ(StoreManagerModel::Instance().GetUnuseStoreManagerCount(), 0) << "sold"; }},
        {VideoResquet::watch_get_coins_booster,
         [] { engine::GameObject::Create("WatchAd")->AddComponent<WatchAd>(); },
         [] { EXPECT_EQ(WatchAd::GettWatchTimes(), 1); }},
        {static_cast<VideoResquet>(14), open(UIPanelType::UICollectMenu),
         [] { EXPECT_EQ(UICollectSuccessful::cashType, 2); }},
        {static_cast<VideoResquet>(16), [] {},
         [] {
             // Kind 16 boosts cash type 1 in every building at once and leaves types 0 and 2
             // without a boost.
             for (int b = 0; b < DataManager::kBuildingCount; ++b) EXPECT_GT(Boost(1, b), 0) << "building " << b;
             EXPECT_EQ(Boost(0, 0), 0);
             EXPECT_EQ(Boost(2, 0), 0);
         }},
        {VideoResquet::cow_video, open(UIPanelType::UICowVideo),
         [] {
             // The reward is one booster, and the panel that offered it closes by itself.
             EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_4X, BOOSTER_TIME::BOOSTER_TIME_5M), 1);
             EXPECT_FALSE(UIManager::IsShowing(PanelOf<UICowVideo>(UIPanelType::UICowVideo)));
         }},
        {VideoResquet::win_double,
         [open] {
             // The second pair of brackets runs the function that open returns; without it nothing
             // would open.
             open(UIPanelType::UIGameEnd)();
             LevelDataManager::Instance().SetCurrentPoints(120);
         },
         [] { EXPECT_EQ(Data().GetPointsCount(), 120) << "the level's points once more"; }},
        {VideoResquet::failed_get_points,
         [open] {
             // The same panel and the same payout as after a win, for a level that was lost: the
             // 70 points still reach the player's total, which starts at 0.
             open(UIPanelType::UIGameEnd)();
             LevelDataManager::Instance().SetCurrentPoints(70);
         },
         [] { EXPECT_EQ(Data().GetPointsCount(), 70); }},
        {VideoResquet::get_one_life,
         [] {
             LivesModel::Instance().SetCurrentLives(2);
             Panels().OpenPanel(UIPanelType::UILives);
         },
         [] { EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3); }},
        {VideoResquet::double_idle_cash,
         [] {
             // The panel works out its reward from this static when it opens, so it is set first.
             // Two hours are worth a count of 2, and that count must be unchanged after the video.
             UIIdleSeeds::totolSeconds = 2 * 3600;
             Panels().OpenPanel(UIPanelType::UIIdleSeeds);
         },
         [] {
             // Reaches the open panel, but only a video asked from the panel doubles it.
             const UIIdleSeeds* seeds = PanelOf<UIIdleSeeds>(UIPanelType::UIIdleSeeds);
             EXPECT_FALSE(seeds->IsDoubled());
             EXPECT_EQ(seeds->rewardShovleAndSickleCount, 2);
         }},
        {VideoResquet::double_output_by_rain, open(UIPanelType::UIMakeItRain),
         [] { EXPECT_NEAR(VideoDoubleModelFarm::Instance().GetDoubleLeftTime(), 4 * 3600, 1); }},
        {VideoResquet::add_three_cards,
         [] {
             // The cards go to the level only while the solitaire view is current: 2 moves plus 3
             // make 5. The next row leaves the manager on its default view, and the moves stay at
             // 0.
             engine::GameObject::Create("BottomViews")->AddComponent<BottomViewsManager>()->currentType =
                 BottomViewType::ViewSolitaireMatch;
             LevelDataManager::Instance().SetCurrentMoves(2);
         },
         [] { EXPECT_EQ(LevelDataManager::Instance().CurrentMoves(), 5); }},
        {VideoResquet::add_three_cards,
         [] { engine::GameObject::Create("BottomViews")->AddComponent<BottomViewsManager>(); },
         [] { EXPECT_EQ(LevelDataManager::Instance().CurrentMoves(), 0) << "the home view shows"; }},
        {VideoResquet::retry_add_booster, [] {},
         [] {
             // No panel was open beforehand: the reward itself opens this one and counts the video
             // for today.
             EXPECT_TRUE(IsOpen(UIPanelType::UIRetryBooster));
             EXPECT_EQ(UIPlay::GetTodayFreeBoosterVideoTimes(), 1);
         }},
        {VideoResquet::free_gems, [] {},
         [this] {
             // Three effects of one video: the bonus panel opens, 10 coins are paid and today's
             // count goes up.
             EXPECT_TRUE(IsOpen(UIPanelType::UIVideoBonus));
             EXPECT_EQ(CoinsGained(), 10);
             EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 1);
         }},
        {VideoResquet::watch_add_3cards, open(UIPanelType::UIAddMoves),
         [] {
             // The panel's count for the level and the count for the day are separate, and one
             // video raises both.
             EXPECT_EQ(PanelOf<UIAddMoves>(UIPanelType::UIAddMoves)->levelVideoAddCardsTimes, 1);
             EXPECT_EQ(UIAddMoves::TodayVideoTimes(), 1);
         }},
        {VideoResquet::more_gems_chest,
         [open] {
             open(UIPanelType::UIGemsTreasueBox)();
             PanelOf<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox)->couldOpen1Chest = false; // one chest opened
         },
         [] { EXPECT_TRUE(PanelOf<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox)->couldOpen1Chest); }},
        {static_cast<VideoResquet>(7), [] {},
         [this] {
             // A kind without a reward changes nothing for the player, yet the loop below still
             // expects both of its events.
             EXPECT_EQ(CoinsGained(), 0);
             EXPECT_TRUE(UIManager::Instance().OpenPanels().empty());
         }},
    };
    for (const VideoCase& c : cases) {
        const std::string name = VideoResquetName(c.kind);
        SCOPED_TRACE(name);
        // Clears what the row before left behind, such as daily counts, open panels and points, on
        // which the exact numbers depend.
        FreshProcess();
        c.arrange();
        WatchVideo(c.kind);
        // One event comes from the request and one from the report, in this order and with nothing
        // else between or after them.
        EXPECT_EQ(host->statistics, (std::vector<std::string>{"video_" + name, "video_watched_type_" + name}));
        c.check();
    }
}

// --- the purchase table ----------------------------------------------------------------------

struct PurchaseCase {
    int item;
    std::function<void()> arrange;
    std::function<void()> check;
};

TEST_F(HostBridgeTest, EachBoughtItemGrantsItsItem) {
    auto open = [](UIPanelType type) { return [type] { Panels().OpenPanel(type); }; };
    // The counterpart of open: it too returns a function, so the check happens after the purchase.
    auto closed = [](UIPanelType type) { return [type] { EXPECT_FALSE(IsOpen(type)); }; };
    const std::vector<PurchaseCase> cases = {
        {3, [] {},
         [this] {
             // Coin packs pay at once and open the confirmation panel, unlike the offers from 7 to
             // 15.
             EXPECT_EQ(CoinsGained(), 2000);
             EXPECT_TRUE(IsOpen(UIPanelType::UIPurchaseSuccessful));
         }},
        {6, [] {}, [this] { EXPECT_EQ(CoinsGained(), 20000); }},
        {7, open(UIPanelType::UIIncomeOffer),
         [&] {
             closed(UIPanelType::UIIncomeOffer)();
             // The purchase is kept as a preference, so it outlasts the panel that sold it.
             EXPECT_EQ(Prefs().GetInt("2x_income"), 1);
         }},
        {8, [] {}, [] { EXPECT_EQ(Prefs().GetInt("2x_idle"), 1); }},
        {9, open(UIPanelType::UIStartPack),
         [&, this] {
             closed(UIPanelType::UIStartPack)();
             EXPECT_EQ(CoinsGained(), 2400);
             EXPECT_EQ(Prefs().GetInt("starter_pack_bought"), 1);
         }},
        {10, [] {}, [this] { EXPECT_EQ(CoinsGained(), 0); }},
        {11, open(UIPanelType::UIPremiumDelibery),
         [&, this] {
             closed(UIPanelType::UIPremiumDelibery)();
             EXPECT_EQ(CoinsGained(), 1000);
             EXPECT_EQ(Prefs().GetInt("p_delibery_collect_bought"), 1);
             // Stamped on the game clock when the report came, one frame ago.
             const double age = TimeManager::Instance()->dateTime.SecondsSince(
                 DateTime(std::stoll(Prefs().GetString("p_delibery_collect_time"))));
             EXPECT_GE(age, 0);
             EXPECT_LT(age, 0.1);
         }},
        {12, open(UIPanelType::UIDailyDelivery),
         [&, this] {
             closed(UIPanelType::UIDailyDelivery)();
             EXPECT_EQ(CoinsGained(), 300);
             EXPECT_EQ(Prefs().GetInt("d_delibery_collect_bought"), 1);
         }},
        {13, open(UIPanelType::UIHolidayOffer),
         [&, this] {
             closed(UIPanelType::UIHolidayOffer)();
             EXPECT_EQ(CoinsGained(), 2400);
             EXPECT_EQ(Prefs().GetInt("holiday_pack_bought"), 1);
         }},
        {14,
         [] {
             // The button needs a parent object, because buying hides the parent and not just the
             // button, as the check on activeSelf shows.
             engine::GameObject* left = engine::GameObject::Create("LeftButtons");
             engine::GameObject::Create("FirstPurchase", left)->AddComponent<FirstPurchase>();
         },
         [this] {
             EXPECT_EQ(CoinsGained(), 200);
             EXPECT_EQ(Prefs().GetInt("firsrt_buy_bought"), 1);
             EXPECT_FALSE(FirstPurchase::Instance()->gameObject()->parent()->activeSelf());
         }},
        {15,
         [&] {
             LevelDataManager::Instance().SetOpenLevelsCount(7);
             // The bank pays out exactly what it holds, so these 700 gems come back as 700 coins,
             // and its index moves on from 0 to 1.
             PiggyBankModel::Instance().SetCurrentGems(700);
             open(UIPanelType::UIPiggyBank)();
         },
         [&, this] {
             closed(UIPanelType::UIPiggyBank)();
             EXPECT_EQ(CoinsGained(), 700);
             EXPECT_EQ(PiggyBankModel::Instance().PiggyIndex(), 1);
         }},
        {22, [] {},
         [this] {
             EXPECT_EQ(CoinsGained(), 500) << "bundle1's gems";
             EXPECT_TRUE(IsOpen(UIPanelType::UIPurchaseSuccessful)) << "the store confirms it";
         }},
        {30, [] {}, [this] { EXPECT_EQ(CoinsGained(), 0) << "bundle0 carries no gems"; }},
        {28, [] {},
         [this] {
             // A pack can pay into several models at once: here 500 coins and 100 shovels.
             EXPECT_EQ(CoinsGained(), 500) << "the middle bee pack's gems";
             EXPECT_EQ(ShovelItemModel::Instance().Count(), 100);
         }},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        FreshProcess();
        c.arrange();
        Buy(c.item);
        c.check();
        // Holds even for items 10 and 30, which bring no coins.
        EXPECT_TRUE(NextPurchase::HasBought()) << "any first purchase gives the first-purchase reward";
        // Covers items 7 to 15. The coin packs below and the store's packs above may open the
        // confirmation panel, so they are left out.
        if (c.item > 6 && c.item < 16) {
            EXPECT_FALSE(IsOpen(UIPanelType::UIPurchaseSuccessful)) << "only coin packs and the store confirm";
        }
    }
}

TEST_F(HostBridgeTest, FirstPurchaseRewardComesOnce) {
    int rewards = 0;
    const auto watching = NextPurchase::actionChange.Subscribe([&] { ++rewards; });
    // Item 10 brings no coins, item 1 brings 200 and item 22 brings 500. The total below therefore
    // also shows that the first-purchase event adds no coins of its own.
    Buy(10);
    Buy(1);
    Buy(22);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(CoinsGained(), 200 + 500);
}

TEST_F(HostBridgeTest, OfferClosesOnlyWhenItsPanelShows) {
    // If buying item 7 closed whatever panel is in front, it would take this one away. The
    // purchase itself must still be recorded.
    Panels().OpenPanel(UIPanelType::UILives); // another panel in front
    Buy(7);
    EXPECT_TRUE(IsOpen(UIPanelType::UILives)) << "nothing to close: the offer panel is not showing";
    EXPECT_EQ(Prefs().GetInt("2x_income"), 1);
}

// --- mended faults ---------------------------------------------------------------------------

TEST_F(HostBridgeTest, VideoPaysOnlyOnceAgainstARequest) {
    // Before a request the recorded kind is 0, which is also a real kind with a reward, so the
    // receiver needs a separate mark for an outstanding request.
    HostSays("NotifyVideoWatched", "");
    EXPECT_EQ(Boost(0, 0), 0) << "no request yet: kind 0 is not paid";
    EXPECT_TRUE(host->statistics.empty());
    EXPECT_TRUE(Logged("without an outstanding request"));

    WatchVideo(VideoResquet::free_gems);
    // A second report for the same request: the first one used it up, so coins and today's count
    // must not move.
    HostSays("NotifyVideoWatched", "");
    EXPECT_EQ(CoinsGained(), 10);
    EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 1);
    EXPECT_FALSE(SystemNotify::HasVideoRequest());
    EXPECT_EQ(SystemNotify::videoBonusType, VideoResquet::free_gems) << "the kind is kept";

    WatchVideo(VideoResquet::free_gems); // a new request pays again
    EXPECT_EQ(CoinsGained(), 20);
}

TEST_F(HostBridgeTest, ItemsOutsideTheCatalogueGrantNothing) {
    // Items run from 1 to 30. 0 and 31 are the nearest numbers outside, and the last is the
    // largest int, which still parses and must be refused by the range check.
    for (const char* arg : {"0", "31", "-5", "2147483647"}) {
        SCOPED_TRACE(arg);
        HostSays("NotifyItemBought", arg);
        EXPECT_FALSE(NextPurchase::HasBought());
        EXPECT_TRUE(Panels().OpenPanels().empty());
        EXPECT_EQ(CoinsGained(), 0);
    }
    EXPECT_TRUE(Logged("item 31, which is not sold"));
}

TEST_F(HostBridgeTest, ArgumentsThatAreNoNumberAreIgnored) {
    const TimeManager& clock = *TimeManager::Instance();
    const engine::Ticks before = clock.dateTime.ticks();
    // Whole numbers are accepted only if the entire text is one: trailing letters, a decimal
    // point, hex, a lone sign and a value too large for an int all fail.
    for (const char* arg : {"3x", "", " ", "0x3", "3.0", "99999999999", "100s", "-"}) {
        SCOPED_TRACE(std::string("\"") + arg + "\"");
        // Delivered without running a frame, so the clock has no other reason to move and its
        // ticks can be compared exactly below.
        engine::HostMessages::Deliver("SystemNotify", "NotifyItemBought", arg);
        engine::HostMessages::Deliver("SystemNotify", "NotifyOnResume", arg);
        EXPECT_EQ(CoinsGained(), 0);
        EXPECT_FALSE(NextPurchase::HasBought());
        EXPECT_TRUE(Panels().OpenPanels().empty());
    }
    EXPECT_EQ(clock.dateTime.ticks(), before);
    EXPECT_TRUE(Logged("NotifyItemBought with \"3x\", which is no whole number"));
}

TEST_F(HostBridgeTest, RewardForAClosedPanelGoesToTheModelOrIsDropped) {
    // Never opened: the rain still comes, from the model.
    WatchVideo(VideoResquet::double_output_by_rain);
    EXPECT_NEAR(VideoDoubleModelFarm::Instance().GetDoubleLeftTime(), 4 * 3600, 1);

    // Opened and closed again: its instance exists but is not open.
    LivesModel::Instance().SetCurrentLives(2);
    UILives* lives = Open<UILives>(UIPanelType::UILives);
    Panels().ClosePanel();
    // Closing keeps the instance, so having one does not mean that the panel is open; the receiver
    // has to ask for both.
    ASSERT_EQ(UILives::Instance(), lives);
    WatchVideo(VideoResquet::get_one_life);
    // The life is lost and not paid to the model, unlike the rain above: this reward needs its
    // panel open.
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
    EXPECT_TRUE(Logged("get_one_life came while UILives is not open"));

    // Destroyed with its scene: no instance at all.
    UIGameEnd* end = Open<UIGameEnd>(UIPanelType::UIGameEnd);
    engine::GameObject::Destroy(end->gameObject());
    // Lets the frame carry out Destroy before the instance is expected to be gone.
    Frames(1);
    ASSERT_EQ(UIGameEnd::Instance(), nullptr);
    // These rewards go through a panel or object that does not exist at this point. The loop has
    // no check of its own: it passes if no report reaches for a missing instance.
    for (VideoResquet kind : {VideoResquet::win_double, VideoResquet::idle_cash, VideoResquet::watch_get_coins_booster,
                              VideoResquet::watch_add_3cards, VideoResquet::more_gems_chest, VideoResquet::cow_video,
                              VideoResquet::sell_manager_100, VideoResquet::collect_menu_double,
                              VideoResquet::double_idle_cash, VideoResquet::add_three_cards}) {
        SCOPED_TRACE(VideoResquetName(kind));
        WatchVideo(kind);
    }
    EXPECT_EQ(LevelDataManager::Instance().CurrentMoves(), 0) << "no view manager: no level is played";
}

// --- the other messages and the receiver's life ------------------------------------------------

TEST_F(HostBridgeTest, ResumeAdvancesTheClockFrom61Seconds) {
    TimeManager& clock = *TimeManager::Instance();
    const engine::Ticks start = clock.dateTime.ticks();
    // The limit lies between 60 and 61 seconds. Above it the full time is added, 61 seconds and
    // not just the one beyond the limit.
    engine::HostMessages::Deliver("SystemNotify", "NotifyOnResume", "60");
    EXPECT_EQ(clock.dateTime.ticks(), start);
    engine::HostMessages::Deliver("SystemNotify", "NotifyOnResume", "61");
    EXPECT_EQ(clock.dateTime.ticks() - start, 61 * engine::kTicksPerSecond);
}

TEST_F(HostBridgeTest, OfferwallStatusAndQuietMessages) {
    HostSays("NotifyOfferwallStatus", "1");
    EXPECT_TRUE(SystemNotify::isOfferwallsReady);
    // As a number "01" would equal 1, yet it clears the flag, so here the text itself is compared.
    HostSays("NotifyOfferwallStatus", "01");
    EXPECT_FALSE(SystemNotify::isOfferwallsReady);
    // Deliver returns true when the receiver knows the method, so these messages are accepted even
    // though nothing visible follows.
    for (const char* method : {"NotifyShareCompleted", "NotifyOfferwallCoinsGot", "Init"})
        EXPECT_TRUE(engine::HostMessages::Deliver("SystemNotify", method, "anything")) << method;
}

TEST_F(HostBridgeTest, LateMessageToADestroyedReceiverIsDropped) {
    SystemNotify* first = SystemNotify::Instance();
    ASSERT_NE(first, nullptr);
    // A second call must keep the existing receiver; with two of them, one message could be paid
    // twice.
    SystemNotify::Create();
    EXPECT_EQ(SystemNotify::Instance(), first) << "one receiver per process";

    engine::HostMessages::SendMessage("SystemNotify", "NotifyItemBought", "3");
    // Destroyed while the purchase is still queued. The next frame finds no receiver and must log
    // and drop the message instead of using the dead object.
    engine::GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(SystemNotify::Instance(), nullptr);
    Frames(1);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_TRUE(Logged("host message NotifyItemBought dropped"));

    SystemNotify::Create();
    // Shows that the name is free again after the destruction, and that the dropped purchase is
    // not paid late: 2000 coins and not 4000.
    Buy(3);
    EXPECT_EQ(CoinsGained(), 2000) << "a new receiver takes the next message";
}

TEST_F(HostBridgeTest, ReceiverAndItsStateSurviveASceneLoad) {
    engine::SceneManager::Get().Register("scene_game", [] {});
    // The fixture's host answers this request too, in addition to the explicit report further
    // down. One request pays once, so the total is 10 whichever of them comes first.
    SystemPorting::OpenVideoAd(VideoResquet::free_gems);
    engine::HostMessages::Deliver("SystemNotify", "NotifyVideoReady", "1");
    SystemNotify* receiver = SystemNotify::Instance();
    engine::SceneManager::Get().LoadScene("scene_game");
    // The load takes effect over these frames. Afterwards the receiver must be the same object,
    // not a new one created in its place.
    Frames(2);
    ASSERT_EQ(SystemNotify::Instance(), receiver);
    EXPECT_TRUE(SystemNotify::isVideoReady);
    EXPECT_TRUE(engine::HostMessages::Deliver("SystemNotify", "NotifyVideoWatched", ""));
    EXPECT_EQ(CoinsGained(), 10) << "the request made before the load is paid after it";
}

} // namespace
