/*
 * Turns a panel kind into its name. UIManager uses that name as the last part of the template
 * path, as the name of the panel's object and later to recognise the kind, so a changed string
 * must match the template as well.
 */
#include "game/app/UIPanelType.h"

#include <array>

namespace {
// A name's place is its enum value: 0 is UIStore1 and 7 is UILanguage. An entry inserted or moved
// here without the same change in the enum gives every kind after it a wrong template.
constexpr std::array<std::string_view, kUIPanelTypeCount> kNames{
    "UIStore1", "UILevelRank", "UIUpgradeWarehouse", "UIPurchaseSuccessful", "UIDoublePoints",
    "UIBoosterUnlock", "UISetting", "UILanguage", "UIRateUs", "UIMenu", "UIBigAd", "UIInventory",
    "UIDailyBoosterWheel", "UITips", "UIBoosterReceived", "UIWinMovesWheel", "UICollectSuccessful",
    "UIMoreGames", "UIUpToTheSky", "UIIdleSeeds", "UIMakeItRain", "UIBooster", "UIAllPacks",
    "UISuccessful", "UIIdleCashOffer", "UIElevatorManagers", "UIWarehouseManagers", "UIExpeditions",
    "UIResearch", "UIDailyLogin", "UIChestInfo", "UIChestCommon", "UIChestRare", "UIChestEpic",
    "UIChestLegendary", "UIChestResult", "UIStartPack", "UIHelp", "UIDailyLoginFarm",
    "UITipsBottom", "UIOutOfTools", "UIPlay", "UIGameEnd", "UILives", "UIQuitLevel",
    "UILevelChestInfo", "UIChestOpen", "UIStarChestInfo", "UIDailyWin", "UIDailyWinEnd",
    "UIAddMoves", "UIAddMovesAndBoosters", "UIPiggyBank", "UIWeeklyRace", "UIPassedFirst",
    "UILevelUp", "UILevelCompleted", "UIPowerUps", "UIJackpot", "UIRewardsOpen", "UIRetryBooster",
    "UIFreeGift", "UIVideoBonus", "UINameInput", "UIAvatar", "UIBreakHeart", "UIBoosterStore",
    "UIGemsTreasueBox", "UIQuest", "UILuckyWheel", "UIBonus", "UISuccessfulSolitaire",
    "UIDailyDelivery", "UIStoreManagerSell", "UIChestOpenSolitaire", "UIShopCoins",
    "UIUpgradeElevator", "UIUpgradeFloor", "UIStoreManagers", "UIPrestigeSuccessful", "UIIdleCash",
    "UIAdBoost", "UIPrestige", "UIHolidayOffer", "UIPrestigeMenu", "UICollectMenu", "UIIncomeOffer",
    "UIPremiumDelibery", "UISettingSolitaire", "UIDailyLoginSolitaire", "UICowVideo", "UITipsLucky",
};
} // namespace

std::string_view UIPanelTypeName(UIPanelType type) {
    const auto i = static_cast<std::int32_t>(type);
    // A value below 0 or past the table gives an empty view, which CreatePanel takes as an unknown
    // kind.
    return i >= 0 && i < kUIPanelTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}
