/*
 * Runs studio projects from offer to payout. GenerateExpeditionItemList draws the offers,
 * SelectExpedition stamps one with the game clock and writes it to the project file, and
 * CollectExpedition pays its rewards once the time is up. Offers live in memory, the started
 * project in the file, and the count of starts and the mark of the last collected project in the
 * preferences. That mark is the project's start tick, so GetCurrentExpedition can tell a paid
 * project from an open one even while its file still exists.
 */
#include "game/mall/management/ExpeditionModel.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/TimeManager.h"
#include "game/mall/management/BoosterDataManager.h"
#include "game/mall/management/ResearchModel.h"

using engine::Random;
using R = ExpeditionRewardType;

namespace {

void AddItem(BOOSTER_TYPE type, BOOSTER_TIME time) { BoosterDataManager::Instance().ChangeBooster(type, 1, time); }

constexpr int kGoldText = 19, kIncomeForText = 258, kCash30Text = 256, kCash1hText = 257;
constexpr int kGearTexts = 117;  // 117 green, 118 blue, 119 red

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

R Category(int from, int to) { return static_cast<R>(Random::Range(from, to)); }

ExpeditionItem Offer(int type, float seconds, std::vector<R> rewards) {
    ExpeditionItem item;
    item.type = type;
    item.time = seconds;
    item.rewardItemList = std::move(rewards);
    return item;
}

ExpeditionItem RandomOffer() {
    // A roll below 10 makes an epic offer, 10 to 29 a rare one and the rest a common one.
    // Durations centre on 24, 12 and 6 hours, with a spread of 3, 2 and 1 hours either way.
    const int r = Random::Range(0, 100);
    if (r < 10) {
        const float time = static_cast<float>(86400 + Random::Range(-10800, 10800));
        const R concrete = Category(0, 11);
        const R first = Category(11, 14);
        // Drawn again until it differs from the first, so these two entries of an epic offer are
        // not the same category.
        R second = Category(11, 14);
        while (second == first) second = Category(11, 14);
        return Offer(ExpeditionItem::kEpic, time, {concrete, first, second, R::RandomAll});
    }
    if (r < 30) {
        const float time = static_cast<float>(43200 + Random::Range(-7200, 7200));
        const R concrete = Category(0, 9);
        return Offer(ExpeditionItem::kRare, time, {concrete, Category(11, 14), R::RandomAll});
    }
    const float time = static_cast<float>(21600 + Random::Range(-3600, 3600));
    const R concrete = Category(0, 9);
    return Offer(ExpeditionItem::kCommon, time, {concrete, Category(11, 15)});
}

std::string Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

} // namespace

std::vector<ExpeditionItem> ExpeditionModel::GenerateExpeditionItemList() {
    std::vector<ExpeditionItem> offers;
    // Until a first project has been started, the list holds one fixed offer instead of three
    // random ones.
    if (GetCurrentIndex() == 0) {
        offers.push_back(Offer(ExpeditionItem::kCommon, kFirstProjectSeconds, {R::Booost10x5m, R::RandomCoins}));
    } else {
        for (int i = 0; i < 3; ++i) offers.push_back(RandomOffer());
    }
    // The caller gets a copy; SelectExpedition works on currentList, so its index refers to that
    // list.
    currentList = offers;
    return offers;
}

int ExpeditionModel::GetCurrentIndex() const { return Prefs().GetInt(kIndexKey, 0); }

bool ExpeditionModel::SelectExpedition(int index) {
    if (!currentList || index < 0 || index >= static_cast<int>(currentList->size())) return false;
    // The file has room for one project, so starting another would overwrite one that is not
    // collected yet.
    if (GetCurrentExpedition()) {
        engine::Log::Warning("A studio project runs or waits to be collected; no other starts");
        return false;
    }
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return false;
    ExpeditionItem& offer = (*currentList)[static_cast<size_t>(index)];
    // Stamped before the write because the record must contain the start tick. If the write fails,
    // the stamp is taken back and the entry is an offer again.
    offer.ticksStart = clock->dateTime.ticks();
    if (!engine::Nrbf::WriteFileQueued(kFile, engine::NrbfValue(offer.ToRecord()))) {
        offer.ticksStart = -1;
        return false;
    }
    // Counted only after the write succeeded, so a failed first start still leaves the fixed first
    // offer in place.
    Prefs().SetInt(kIndexKey, GetCurrentIndex() + 1);
    return true;
}

// Reads the file on each call and keeps no copy. A missing file, a broken record and a project
// already collected all come back as none.
std::optional<ExpeditionItem> ExpeditionModel::GetCurrentExpedition() {
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(kFile);
    if (!root) return std::nullopt;
    const engine::NrbfRecord* record = root->AsRecord();
    std::optional<ExpeditionItem> item = record ? ExpeditionItem::FromRecord(*record) : std::nullopt;
    if (!item) {
        // Kept for inspection: the next start would otherwise write over it.
        engine::Log::Warning(std::string("Studio project file \"") + kFile + "\" holds no project; kept aside");
        engine::Files::KeepAside(kFile);
        return std::nullopt;
    }
    if (std::to_string(item->ticksStart) != Prefs().GetString(kCollectedKey, "")) return item;
    // Collected in an earlier run, so its mark is stored for good: the file can go.
    if (!m_collectedHere) engine::Files::Delete(kFile);
    return std::nullopt;
}

std::optional<std::vector<ExpeditionModel::Reward>> ExpeditionModel::CollectExpedition() {
    const std::optional<ExpeditionItem> project = GetCurrentExpedition();
    // Time left is -1 for an unstarted project and positive for a running one, so only a finished
    // project gets past this test.
    if (!project || project->GetLeftTime() != 0) return std::nullopt;
    std::vector<Reward> paid;
    // Categories are resolved here, at payout, so the returned list names the concrete rewards and
    // may differ from the project's own list.
    for (R reward : project->rewardItemList) paid.push_back(Grant(reward));
    Prefs().SetString(kCollectedKey, std::to_string(project->ticksStart));
    // Makes GetCurrentExpedition leave the file alone for the rest of this run; the mark alone
    // hides the project until then.
    m_collectedHere = true;
    // Dropping the offers makes the list controller draw new ones the next time it is shown.
    currentList.reset();
    return paid;
}

// Removes the project file only; the offers in memory, the start count and the collected mark stay
// as they are.
void ExpeditionModel::ClearData() { engine::Files::Delete(kFile); }

// Resolves the reward first and then pays it: one booster, one gear or a rolled number of coins.
// The amount is kept in the result so that ContentText can show the same figure that was paid. It
// stays 0 for the other rewards, which skips the coin change.
ExpeditionModel::Reward ExpeditionModel::Grant(R reward) {
    Reward paid{ExpeditionItem::GetRandItemType(reward), 0};
    switch (paid.type) {
    case R::Cash30m: AddItem(BOOSTER_TYPE::BOOSTER_CASH30M, BOOSTER_TIME::BOOSTER_TIME_NONE); break;
    case R::Cash1h: AddItem(BOOSTER_TYPE::BOOSTER_CASH1H, BOOSTER_TIME::BOOSTER_TIME_NONE); break;
    case R::Boost2x1h: AddItem(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H); break;
    case R::Booost10x5m: AddItem(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_5M); break;
    case R::Booost10x10m: AddItem(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_10M); break;
    case R::Booost20x5m: AddItem(BOOSTER_TYPE::BOOSTER_20X, BOOSTER_TIME::BOOSTER_TIME_5M); break;
    case R::UpTo20Coins: paid.coins = Random::Range(10, 20); break;
    case R::UpTo30Coins: paid.coins = Random::Range(15, 30); break;
    case R::GearGreen: ResearchModel::Instance().ChangeResearchGear(ResearchType::Green, 1); break;
    case R::GearBlue: ResearchModel::Instance().ChangeResearchGear(ResearchType::Blue, 1); break;
    case R::GeerRed: ResearchModel::Instance().ChangeResearchGear(ResearchType::Red, 1); break;
    default: break;
    }
    if (paid.coins > 0) DataManager::Instance().ChangeCoinsCount(paid.coins);
    return paid;
}

// Expects a reward already resolved by Grant; a category that was not resolved gives an empty
// text.
std::string ExpeditionModel::ContentText(const Reward& reward) {
    switch (reward.type) {
    case R::Cash30m: return Mall(kCash30Text);
    case R::Cash1h: return Mall(kCash1hText);
    case R::Boost2x1h: return "2x " + Mall(kIncomeForText) + " 1h";
    case R::Booost10x5m: return "10x " + Mall(kIncomeForText) + " 5m";
    case R::Booost10x10m: return "10x " + Mall(kIncomeForText) + " 10m";
    case R::Booost20x5m: return "20x " + Mall(kIncomeForText) + " 5m";
    case R::UpTo20Coins:
    case R::UpTo30Coins: return std::to_string(reward.coins) + " " + Mall(kGoldText);
    case R::GearGreen: return "1 " + Mall(kGearTexts);
    case R::GearBlue: return "1 " + Mall(kGearTexts + 1);
    case R::GeerRed: return "1 " + Mall(kGearTexts + 2);
    default: return {};
    }
}

UISuccessfullType ExpeditionModel::Icon(R reward) {
    switch (reward) {
    case R::Cash30m:
    case R::Cash1h: return UISuccessfullType::Cash;
    case R::Boost2x1h: return UISuccessfullType::Boost2x;
    case R::Booost10x5m:
    case R::Booost10x10m: return UISuccessfullType::Boost10x;
    case R::Booost20x5m: return UISuccessfullType::Boost20x;
    case R::GearGreen: return UISuccessfullType::GearGreen;
    case R::GearBlue: return UISuccessfullType::GearBlue;
    case R::GeerRed: return UISuccessfullType::GearRed;
    // Both coin rewards end up here, as would a category that was not resolved.
    default: return UISuccessfullType::Coin;
    }
}
