/*
 * Runs the daily reward calendar: it checks the wait, pays the current day and moves on to the
 * next. The position is kept in the preferences, and the rewards go to the coin, booster, chest or
 * research store that owns them. ContentText and Icon describe a reward without paying it, and
 * share the coin and gear amounts with Grant so that the text matches what was paid.
 */
#include "game/mall/management/MallCalendarModel.h"

#include "engine/io/Prefs.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TickPrefs.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/ResearchModel.h"

namespace {

void AddItem(BOOSTER_TYPE type, BOOSTER_TIME time) { BoosterDataManager::Instance().ChangeBooster(type, 1, time); }

constexpr int kGoldText = 19, kIncomeForText = 258, kGreenGearText = 117, kBlueGearText = 118;
constexpr int kRareChestText = 285, kEpicChestText = 286, kLegendaryChestText = 287;
// Used by both Grant and ContentText; a change here alters the payment and its text together.
constexpr int kCalendarGears = 5;

std::string Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

// Gives 0 for a reward that is not coins, so callers ask only for the three coin kinds.
int Coins(MallCalendarModel::DailyRewardType r) {
    using D = MallCalendarModel::DailyRewardType;
    return r == D::Coins20 ? 20 : r == D::Coins45 ? 45 : r == D::Coins70 ? 70 : 0;
}

} // namespace

int MallCalendarModel::CurrentIndex() {
    const int index = engine::Prefs::Get().GetInt(kIndexKey, 0);
    // The result is used to index kRewards unchecked, so a stored value such as 30 or -1 must be
    // turned into 0 here.
    return index >= 0 && index < kDays ? index : 0;
}

float MallCalendarModel::WaitSeconds() { return TimeManager::GetDailyTime(); }

std::optional<MallCalendarModel::DailyRewardType> MallCalendarModel::Claim() {
    const TimeManager* clock = TimeManager::Instance();
    // Without a clock there is no time to stamp, so the claim is refused before anything is
    // changed.
    if (!clock || !CanClaim(WaitSeconds())) return std::nullopt;
    // The day is read once, so the reward paid and the next position both come from the same
    // index.
    const int index = CurrentIndex();
    TickPrefs::Set(kStartKey, clock->dateTime.ticks());
    const DailyRewardType reward = kRewards[static_cast<size_t>(index)];
    Grant(reward);
    // After the last day, index 29, the position returns to 0; otherwise it goes up by one.
    engine::Prefs::Get().SetInt(kIndexKey, index + 1 >= kDays ? 0 : index + 1);
    return reward;
}

// Pays at once without looking at the wait or moving the day; Claim does both around this call.
void MallCalendarModel::Grant(DailyRewardType reward) {
    switch (reward) {
    case D::Coins20:
    case D::Coins45:
    case D::Coins70: DataManager::Instance().ChangeCoinsCount(Coins(reward)); break;
    case D::Boost2x1h: AddItem(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H); break;
    case D::Boost5x1h: AddItem(BOOSTER_TYPE::BOOSTER_5X, BOOSTER_TIME::BOOSTER_TIME_1H); break;
    case D::Booost10x10m: AddItem(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_10M); break;
    case D::BoxRare: ChestModel::Instance().AddChests(ChestType::Rare, 1); break;
    case D::BoxEpic: ChestModel::Instance().AddChests(ChestType::Epic, 1); break;
    case D::BoxLegendary: ChestModel::Instance().AddChests(ChestType::Legendary, 1); break;
    case D::GearGreen: ResearchModel::Instance().ChangeResearchGear(ResearchType::Green, kCalendarGears); break;
    case D::GearBlue: ResearchModel::Instance().ChangeResearchGear(ResearchType::Blue, kCalendarGears); break;
    }
}

// Joins fixed amounts with translated words: Coins20 gives "20" and the gold text, Boost5x1h gives
// "5x", the income text and "1h". Boost figures are written out here, so they must be kept in step
// with Grant.
std::string MallCalendarModel::ContentText(DailyRewardType reward) {
    switch (reward) {
    case D::Coins20:
    case D::Coins45:
    case D::Coins70: return std::to_string(Coins(reward)) + " " + Mall(kGoldText);
    case D::Boost2x1h: return "2x " + Mall(kIncomeForText) + " 1h";
    case D::Boost5x1h: return "5x " + Mall(kIncomeForText) + " 1h";
    case D::Booost10x10m: return "10x " + Mall(kIncomeForText) + " 10m";
    case D::BoxRare: return Mall(kRareChestText);
    case D::BoxEpic: return Mall(kEpicChestText);
    case D::BoxLegendary: return Mall(kLegendaryChestText);
    case D::GearGreen: return std::to_string(kCalendarGears) + " " + Mall(kGreenGearText);
    case D::GearBlue: return std::to_string(kCalendarGears) + " " + Mall(kBlueGearText);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

UISuccessfullType MallCalendarModel::Icon(DailyRewardType reward) {
    switch (reward) {
    case D::Boost2x1h: return UISuccessfullType::Boost2x;
    case D::Boost5x1h: return UISuccessfullType::Boost5x;
    case D::Booost10x10m: return UISuccessfullType::Boost10x;
    case D::BoxRare: return UISuccessfullType::RareChest;
    case D::BoxEpic: return UISuccessfullType::EpicChest;
    case D::BoxLegendary: return UISuccessfullType::LegendaryChest;
    case D::GearGreen: return UISuccessfullType::GearGreen;
    case D::GearBlue: return UISuccessfullType::GearBlue;
    // The three coin rewards share this icon, and so would a new kind without a case of its own.
    default: return UISuccessfullType::Coin;
    }
}
