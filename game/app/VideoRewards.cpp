/*
 * Pays the reward of a watched video by finding its kind in a table of number ranges and calling
 * the handler of the first range that holds it. Handlers get the raw number, so a range that
 * covers several kinds can subtract its first value to get an index. Some handlers change a model
 * directly; others need a panel and fetch it through OpenOrDropped, which logs the loss when the
 * panel is closed. Nothing is returned, so the caller does not learn whether a reward was paid.
 */
#include "game/app/VideoRewards.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UILives.h"
#include "game/cardgame/progression/UIPlay.h"
#include "game/farm/UICowVideo.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/farm/UIMakeItRain.h"
#include "game/farm/VideoDoubleModelFarm.h"
#include "game/liveops/UIGemsTreasueBox.h"
#include "game/mall/management/UICollectMenu.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/mall/management/UIStoreManagerSell.h"
#include "game/shop/VideoGiftItem.h"
#include "game/shop/WatchAd.h"

namespace {

constexpr int kFreeGemsCoins = 10;
constexpr int kVideoMoves = 3;

// Table bounds and offsets are computed as plain ints, since a scoped enum does not convert by
// itself.
int K(VideoResquet kind) { return static_cast<int>(kind); }

void Dropped(int kind, const char* receiver) {
    engine::Log::Warning("Video reward " + VideoResquetName(static_cast<VideoResquet>(kind)) + " came while " +
                         receiver + " is not open; only it can pay it, so it is dropped");
}

// The panel while it is open, else none (and the drop logged).
template <class Panel>
Panel* OpenOrDropped(Panel* panel, int kind, const char* name) {
    // The warning is issued in here, so a handler only has to test the pointer it gets back.
    if (UIManager::IsShowing(panel)) return panel;
    Dropped(kind, name);
    return nullptr;
}

// Cash type and building are read when the reward is paid, so the boost goes to the mall that is
// current at that moment.
void AdBoostCurrentMall(int) {
    const DataManager& data = DataManager::Instance();
    TimeManager::AddVideoBoosterTime(data.GetCurrentCashType(), data.GetCurrentBuilding());
}

void AdBoostAllMallsOfCashType(int kind) {
    // boost_all is 15, so kind 16 gives cash type 1, and the loop boosts every building of that
    // type.
    const int cashType = kind - K(VideoResquet::boost_all);
    for (int building = 0; building < DataManager::kBuildingCount; ++building)
        TimeManager::AddVideoBoosterTime(cashType, building);
}

void UnblockBarrierSooner(int kind) {
    // Barriers count from 0: kind 1 shortens barrier 0 and kind 5 barrier 4, the last the table
    // lets through.
    DataManager::Instance().SubtractUnblockTime30m(kind - K(VideoResquet::subtract_unblock_time));
}

// Paid also after the pop-up went, when its earnings are still uncollected.
void DoubleIdleCash(int) { UIIdleCash::VideoWatched(); }

void SellManagerFor100(int kind) {
    if (auto* panel = OpenOrDropped(UIStoreManagerSell::Instance(), kind, "UIStoreManagerSell")) panel->SellFor100();
}

void WatchAdCoins(int kind) {
    // The widget only has to exist here; unlike the panels it is not asked whether it is showing.
    if (WatchAd* widget = WatchAd::Instance()) widget->VideoWatched();
    else Dropped(kind, "the WatchAd widget");
}

// Pays what waits when the reply comes, whether or not the menu still shows.
void DoubleCollect(int kind) { UICollectMenu::DoVideoDuble(kind - K(VideoResquet::collect_menu_double)); }

void CowBoost(int kind) {
    if (auto* panel = OpenOrDropped(UICowVideo::Instance(), kind, "UICowVideo")) panel->DoVideoDuble();
}

// UIGameEnd receives two kinds, this one and failed_get_points, each through a method of its own.
void WinDoublePoints(int kind) {
    if (auto* panel = OpenOrDropped(UIGameEnd::Instance(), kind, "UIGameEnd")) panel->VideoFinishedWinDoublePoints();
}

void FailedFreebies(int kind) {
    if (auto* panel = OpenOrDropped(UIGameEnd::Instance(), kind, "UIGameEnd"))
        panel->VideoFinishedFailedDoublePoints();
}

void OneLife(int kind) {
    if (auto* panel = OpenOrDropped(UILives::Instance(), kind, "UILives")) panel->VideoFinishedGetOneLife();
}

void DoubleIdleSeeds(int kind) {
    if (auto* panel = OpenOrDropped(UIIdleSeeds::Instance(), kind, "UIIdleSeeds")) panel->VideoFinished();
}

void MakeItRain(int) {
    // A closed panel loses nothing here, because the double time is then added to the model
    // directly; hence no warning.
    if (UIMakeItRain* panel = UIMakeItRain::Instance(); UIManager::IsShowing(panel)) panel->VideoFinished();
    else VideoDoubleModelFarm::Instance().AddDoubleTime();
}

// Moves count only for the level being played.
void ThreeMoves(int) {
    const BottomViewsManager* views = BottomViewsManager::Instance();
    // Without a match on screen the moves are neither paid nor logged.
    if (!views || views->currentType != BottomViewType::ViewSolitaireMatch) return;
    LevelDataManager& level = LevelDataManager::Instance();
    // Adds to what is left rather than setting a fixed count: 5 moves become 8.
    level.SetCurrentMoves(level.CurrentMoves() + kVideoMoves);
}

void RetryBooster(int) {
    UIManager::Instance().OpenPanel(UIPanelType::UIRetryBooster);
    // The use is counted here, when the video pays, and not when the booster is chosen in the
    // panel.
    UIPlay::AddTodayFreeBoosterVideoTimes();
}

void FreeGems(int) {
    UIManager::Instance().OpenPanel(UIPanelType::UIVideoBonus);
    // The coins are credited straight to DataManager, so the amount does not depend on anything
    // the player does in the bonus panel.
    DataManager::Instance().ChangeCoinsCount(kFreeGemsCoins);
    // Raises today's count by one through the read and write pair, since the item offers the count
    // as a whole value.
    VideoGiftItem::SetVideoWatchTimesToday(VideoGiftItem::VideoWatchTimesToday() + 1);
}

// Not to be confused with ThreeMoves, which serves add_three_cards: this one serves
// watch_add_3cards and leaves both the cards and the closing to the panel.
void ThreeCards(int kind) {
    if (auto* panel = OpenOrDropped(UIAddMoves::Instance(), kind, "UIAddMoves")) panel->Add3CardsAndClose();
}

void GemsChest(int kind) {
    if (auto* panel = OpenOrDropped(UIGemsTreasueBox::Instance(), kind, "UIGemsTreasueBox")) panel->VideoFinished();
}

// Both ends belong to the range, and a row for one kind repeats it. Ranges must not overlap, since
// the earlier row would take the shared kinds. A new handler needs this signature even if it
// ignores the kind.
struct Row {
    int first;
    int last;
    void (*pay)(int kind);
};

// Kinds 6 to 8, 19 and any other pay nothing.
const std::array<Row, 18> kTable{{
    {K(VideoResquet::add_video_double_time), K(VideoResquet::add_video_double_time), AdBoostCurrentMall},
    {K(VideoResquet::subtract_unblock_time), K(VideoResquet::subtract_unblock_time) + 4, UnblockBarrierSooner},
    {K(VideoResquet::idle_cash), K(VideoResquet::idle_cash), DoubleIdleCash},
    {K(VideoResquet::sell_manager_100), K(VideoResquet::sell_manager_100), SellManagerFor100},
    {K(VideoResquet::watch_get_coins_booster), K(VideoResquet::watch_get_coins_booster), WatchAdCoins},
    {K(VideoResquet::collect_menu_double), K(VideoResquet::collect_menu_double) + 2, DoubleCollect},
    {K(VideoResquet::boost_all), K(VideoResquet::boost_all) + 2, AdBoostAllMallsOfCashType},
    {K(VideoResquet::cow_video), K(VideoResquet::cow_video), CowBoost},
    {K(VideoResquet::win_double), K(VideoResquet::win_double), WinDoublePoints},
    {K(VideoResquet::failed_get_points), K(VideoResquet::failed_get_points), FailedFreebies},
    {K(VideoResquet::get_one_life), K(VideoResquet::get_one_life), OneLife},
    {K(VideoResquet::double_idle_cash), K(VideoResquet::double_idle_cash), DoubleIdleSeeds},
    {K(VideoResquet::double_output_by_rain), K(VideoResquet::double_output_by_rain), MakeItRain},
    {K(VideoResquet::add_three_cards), K(VideoResquet::add_three_cards), ThreeMoves},
    {K(VideoResquet::retry_add_booster), K(VideoResquet::retry_add_booster), RetryBooster},
    {K(VideoResquet::free_gems), K(VideoResquet::free_gems), FreeGems},
    {K(VideoResquet::watch_add_3cards), K(VideoResquet::watch_add_3cards), ThreeCards},
    {K(VideoResquet::more_gems_chest), K(VideoResquet::more_gems_chest), GemsChest},
}};

} // namespace

// Kind 13, for example, fails the rows before collect_menu_double, fits its range of 12 to 14 and
// reaches DoubleCollect, which passes on index 1. A kind outside all ranges leaves the loop
// without a payment or a log entry.
void VideoRewards::Pay(VideoResquet kind) {
    const int k = K(kind);
    for (const Row& row : kTable)
        if (k >= row.first && k <= row.last) {
            row.pay(k);
            return;
        }
}
