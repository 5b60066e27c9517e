/*
 * Runs one store floor: its clerks bring cash into the store's balance, TakeCash takes it out
 * again, and the upgrade button spends the player's cash and gems on levels. Start loads the saved
 * state, subscribes to cash and manager changes and draws the floor; after that Update handles the
 * manager's timers, while the other events end in RefreshContent or RefreshUpgradeArrow. The
 * upgrade path depends on order: the largest affordable step is found first, ComputeOffer builds
 * an offer from it, shownOffer keeps what the button displays, and a tap is honoured only if a new
 * offer still matches it.
 */
#include "game/mall/simulation/StoreController.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/mall/management/UIStoreManagers.h"
#include "game/mall/management/UpgradePurchase.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/CleanAnimationController.h"
#include "game/mall/simulation/ClerkManager.h"
#include "game/mall/simulation/CoinFlyIn.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/GuideUpgrade.h"
#include "game/mall/simulation/StationSound.h"
#include "game/mall/simulation/StoreManagerModel.h"
#include "game/mall/simulation/WarehouseController.h"

using engine::Coroutine;
using engine::GameObject;
using engine::WaitForSeconds;

namespace {

constexpr int kTopLevel = DataMangagerStore::kTopLevel;
// Ids of texts looked up through MultiLanguage.
constexpr int kTextMax = 26;
constexpr int kTextUpgrade = 27;
constexpr int kTextStore = 29;
constexpr int kTextLevel = 83;
constexpr float kLabelSeconds = 1.01f;

DataMangagerStore& Store() { return DataMangagerStore::Instance(); }

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}

void SetColour(const engine::Ref<engine::Text>& t, engine::Color c) {
    if (engine::Text* text = t.Get()) text->SetColor(c);
}

} // namespace

void StoreController::SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

// Fetches the record anew on each call and returns the member that holds it, so the next call
// overwrites what an earlier reference shows; copy the record to keep it.
const StoreLevelData& StoreController::LevelData() {
    levelData = Store().GetLevelData(layer, level);
    return levelData;
}

BigNum StoreController::GetCurrentExtraction() { return LevelData().totalExtraction; }

// Steps past the top give the top level's record.
StoreLevelData StoreController::GetNextStepUpgradeData(int steps) const {
    return Store().GetLevelData(layer, std::min(level + steps, kTopLevel));
}

// Zero steps gives the price of the very next level.
BigNum StoreController::GetNextStepUpgradeCash(int steps) const { return Store().GetUpgradeCash(layer, level + steps); }

// From level 5, three steps add the prices at levels 5, 6 and 7; zero or fewer steps cost 0.
BigNum StoreController::GetStepsCash(int steps) const {
    BigNum sum(0.0f);
    for (int s = 0; s < steps; ++s) sum = sum + GetNextStepUpgradeCash(s);
    return sum;
}

void StoreController::Start() {
    buiding = DataManager::Instance().GetCurrentBuilding();
    // Layers 0 to 4 of building 0 get their own decoration, "animation_floor1" to
    // "animation_floor5".
    if (buiding == 0 && layer < 5) {
        if (GameObject* deco = engine::Resources::Instantiate("Background/animation_floor" + std::to_string(layer + 1),
                                                              gameObject())) {
            deco->SetName("animation_floor");
            deco->SetAsFirstSibling();
        }
    }
    isOpen = Store().IsStoreOpen(layer);
    level = Store().GetStoreLevel(layer);
    levelData = Store().GetLevelData(layer, level);
    if (ClerkManager* first = clerkManagers[0].Get())
        first->actionFirstBeginWorkdingRound.Add(this, [this] { FirstClerkBeginWorkingRound(); });
    if (isOpen) StartCoroutine(ClerkStartUp());
    DataManager::Instance().cashChangeAction.Add(this, [this] { CashHasChanged(); });
    UIStoreManagers::actionNewManager.Add(this, [this] { NewManagerAdded(); });
    NewManagerAdded();
    // Needed although NewManagerAdded refreshes too, because that returns early when the floor has
    // no manager.
    RefreshContent();
    // Set last, so an OnEnable that comes before Start does not start the clerks a second time.
    hasInit = true;
}

void StoreController::OnEnable() {
    if (hasInit && isOpen) StartCoroutine(ClerkStartUp());
}

int StoreController::ClerkCount() {
    const BigNum count = LevelData().clerkCount;
    // A count with a unit index above the plain one is taken as filling all places, because its
    // bigNumValue alone is not the whole number.
    return count.unitIndex() == 0 ? static_cast<int>(count.bigNumValue()) : kClerkPlaces;
}

Coroutine StoreController::ClerkStartUp() {
    co_await WaitForSeconds(0.3f);
    ScheduleClerks();
    RefreshWorkers();
}

// Gives all clerk places their state and sets the working ones going. It runs after each enabling
// and after the opening, so it has to be repeatable.
void StoreController::ScheduleClerks() {
    const int count = ClerkCount();
    for (int i = 0; i < kClerkPlaces; ++i) {
        ClerkManager* clerk = clerkManagers[static_cast<size_t>(i)].Get();
        if (!clerk) continue;
        // Without the clear, a second run would leave two handlers, and one finished walk would
        // add the cash twice.
        clerk->actionNotifywalkingFinished.Clear();
        clerk->actionNotifywalkingFinished.Add(this, [this] { NotifyWalkingFinished(); });
        clerk->SetIsWorking(count > i);
        if (count > i) clerk->StartWorking(*this);
    }
}

// Brings in clerks gained by an upgrade when the first clerk begins a round, so they join without
// a restart of the floor. If the count rises from 2 to 3, the clerk at index 2 starts here, and
// those already working are skipped.
void StoreController::FirstClerkBeginWorkingRound() {
    const int count = ClerkCount();
    for (int i = 0; i < std::min(count, kClerkPlaces); ++i) {
        ClerkManager* clerk = clerkManagers[static_cast<size_t>(i)].Get();
        if (!clerk || clerk->IsWorking()) continue;
        clerk->SetIsWorking(true);
        clerk->StartWorking(*this);
    }
}

void StoreController::RefreshWorkers() {
    for (auto& c : clerkManagers)
        if (ClerkManager* clerk = c.Get()) clerk->RefreshWorker();
}

void StoreController::NotifyWalkingFinished() {
    // Adds a full load at the capacity of the level held now, even if the clerk set out before an
    // upgrade.
    Store().AddCash(layer, LevelData().clerkCapacity);
    RefreshContent();
}

// On false neither the balance nor the display has been changed here, so the caller must not count
// the amount as taken.
bool StoreController::TakeCash(const BigNum& amount) {
    if (!Store().TrySpendCash(layer, amount)) return false;
    RefreshContent();
    return true;
}

void StoreController::LevelUp(int steps) {
    level = std::clamp(level + steps, 0, kTopLevel);
    // The level is stored and levelData renewed before the output event, so that its listeners
    // find the new level.
    Store().SetStoreLevel(layer, level);
    levelData = Store().GetLevelData(layer, level);
    DataManager::Instance().outputChangeAction.Invoke();
    // Level 9 is shown as 10; from there on, the elevator's and the warehouse's level-up controls
    // are switched on, if they are not yet.
    if (level > 8) {
        if (!ElevatorRoom::IsLevelUpShow()) ElevatorRoom::SetLevelUpShow();
        if (!WarehouseController::IsLevelUpShow()) WarehouseController::SetLevelUpShow();
    }
    RefreshContent();
}

bool StoreController::IsLevelUpShow() { return engine::Prefs::Get().GetInt(kLevelUpShowKey, 0) == 1; }

void StoreController::SetLevelUpShow() {
    // The flag is stored, so RefreshContent keeps the controls visible from now on, also after a
    // restart.
    engine::Prefs::Get().SetInt(kLevelUpShowKey, 1);
    SetActive(goLevelUp, true);
    SetActive(goDiscoBoost, true);
}

// On the first floor of building 0 the empty slot stays hidden until level 4, shown as 5;
// elsewhere it is allowed from the start.
bool StoreController::SlotAllowed() const { return !(layer == 0 && buiding == 0 && level < 4); }

// Redraws the floor from stored state and may be called at any time. A closed floor hides its
// controls and takes its clerks off duty; an open one updates clerks, texts and the upgrade
// button.
void StoreController::RefreshContent() {
    if (!isOpen) {
        SetActive(goLevelUp, false);
        SetActive(goDiscoBoost, false);
        SetActive(managerSlot.emptySlot, false);
        SetActive(managerSlot.boostButton, false);
        SetActive(objUpgradeButton, false);
        SetActive(objUpgradeButtonGray, false);
        for (auto& c : clerkManagers)
            if (ClerkManager* clerk = c.Get(); clerk && clerk->IsWorking()) clerk->SetIsWorking(false);
        return;
    }
    // Only layer 0 waits for the stored flag; higher floors show the level-up controls as soon as
    // they are open.
    const bool levelUpShown = layer != 0 || IsLevelUpShow();
    SetActive(goLevelUp, levelUpShown);
    SetActive(goDiscoBoost, levelUpShown);
    bm = StoreManagerModel::Instance().GetStoreManager(layer);
    const int count = ClerkCount();
    // A manager on the post makes the clerks collect by themselves; when the post empties, the
    // next refresh puts them back to waiting for taps.
    for (int i = 0; i < std::min(count, kClerkPlaces); ++i)
        if (ClerkManager* clerk = clerkManagers[static_cast<size_t>(i)].Get()) clerk->SetIsAutoCollect(bm != nullptr);
    SetText(levelText, std::to_string(level + 1));
    leftCash = Store().GetLeftCash(layer);
    SetText(textCashLeft, leftCash.GetString());
    if (level < kTopLevel) RefreshUpgradeArrow();
    else ShowTop();
}

// Writes only the texts at index 1, which go with the gray button, and hides the arrow, since
// there is no further level to offer.
void StoreController::ShowTop() {
    SetActive(objUpgradeButton, false);
    SetActive(objUpgradeButtonGray, true);
    SetText(textUpgrades[1], MultiLanguage::GetLanguageStringById(kTextMax));
    SetText(textCashNeeds[1], "0");
    if (engine::SkeletonAnimation* arrow = skeletonGraphicArrow.Get()) arrow->gameObject()->SetActive(false);
}

void StoreController::CashHasChanged() {
    // The first floor's controls appear once the player holds 20 cash. The flag then stays set, so
    // spending below 20 does not hide them again.
    if (layer == 0 && !IsLevelUpShow() && DataManager::Instance().GetCurrentCash() >= BigNum(20.0f)) SetLevelUpShow();
    RefreshUpgradeArrow();
}

void StoreController::NewManagerAdded() {
    bm = StoreManagerModel::Instance().GetStoreManager(layer);
    if (!bm) return;
    managerSlot.Exchange(*bm, true);
    RefreshContent();
}

void StoreController::Update() {
    if (!isOpen) return;
    // Asked for every frame, so an assignment or removal shows up even without an event.
    bm = StoreManagerModel::Instance().GetStoreManager(layer);
    // Comes before Countdown, which decides on the boost button and time text only while there is
    // a manager; without one, ShowManager hides both.
    managerSlot.ShowManager(bm.get(), SlotAllowed());
    if (bm) managerSlot.Countdown(*bm, engine::Time::deltaTime());
}

void StoreController::OnButtonManagerTaped() {
    SystemPorting::SendProgress(5);
    StationSound::Play("button_taped");
    // The panel reads its floor from this static, so it is set before the panel opens.
    UIStoreManagers::layer = layer;
    UIManager::Instance().OpenPanel(UIPanelType::UIStoreManagers);
}

void StoreController::OnButtonBoostTaped() {
    bm = StoreManagerModel::Instance().GetStoreManager(layer);
    // A manager that is boosting or cooling down ignores the tap, so a running boost cannot be
    // extended.
    if (!bm || bm->leftBoostTime > 0 || bm->leftFreezTime > 0) return;
    SystemPorting::SendProgress(9);
    StationSound::Play("manager_speed_up");
    managerSlot.StartBoost(*bm, StoreManagerModel::Instance().BoostLength(*bm));
    // A cost boost changes the price, so the button is redrawn at once instead of at the next cash
    // change.
    RefreshContent();
}

// --- opening -----------------------------------------------------------------------------------

void StoreController::OpenStore() { StartCoroutine(OpeningShow()); }

Coroutine StoreController::OpeningShow() {
    // If a show is already running, this call skips it and goes straight to opening the floor.
    if (!m_cleaning) {
        if (GameObject* show = engine::Resources::Instantiate("CleanFloor", gameObject())) {
            m_cleaning = show->ref();
            auto* clean = show->GetComponent<CleanAnimationController>();
            if (clean) clean->StartCleaning();
            co_await WaitForSeconds(0.667f);
            // The show object may be gone after the wait, and clean points into it, so m_cleaning
            // is tested again before the call.
            if (clean && m_cleaning) clean->StartFireworks();
            co_await WaitForSeconds(1.9f);
            m_cleaning.Reset();
        }
    }
    // Must be set before RefreshContent, which would otherwise treat the floor as closed and stop
    // the clerks just started.
    isOpen = true;
    DataManager::Instance().outputChangeAction.Invoke();
    ScheduleClerks();
    RefreshContent();
    co_await WaitForSeconds(3.9f);
}

// --- quick upgrade -------------------------------------------------------------------------------

StoreQuickUpgrade::Offer StoreController::ComputeOffer() {
    StoreQuickUpgrade::Input in;
    in.level = level;
    in.mode = Store().GetUpgradeSteps(layer);
    // This and maxSpendCash date from the last RefreshUpgradeArrow, while wallet, gems and cost
    // factor are read at this moment.
    in.maxStep = maxStepForUI;
    in.maxSpendCash = maxSpendCash;
    in.costFactor = StoreManagerModel::Instance().GetCostBoostEffect(layer);
    in.wallet = DataManager::Instance().GetCurrentCash();
    in.blueGems = DataManager::Instance().GetBlueGemsCount();
    in.stepsCash = [this](int n) {
        // Keeps one sum, keyed by level and step count, because offers are recomputed on every
        // cash change and a sum takes one price lookup per step. The cost factor is passed
        // separately, so a boost does not make the cached sum stale.
        if (m_stepsCacheLevel != level || m_stepsCacheSteps != n) {
            m_stepsCache = GetStepsCash(n);
            m_stepsCacheLevel = level;
            m_stepsCacheSteps = n;
        }
        return m_stepsCache;
    };
    return StoreQuickUpgrade::Compute(in);
}

void StoreController::ShowArrow(int steps) {
    engine::SkeletonAnimation* arrow = skeletonGraphicArrow.Get();
    if (!arrow) return;
    const bool show = level < kTopLevel && steps > 0;
    arrow->gameObject()->SetActive(show);
    if (!show) return;
    // 9 steps show the first arrow, 10 to 49 the second, 50 or more the third.
    const char* name = steps >= 50 ? "up_arrow_3" : steps >= 10 ? "up_arrow_2" : "up_arrow_1";
    if (arrow->CurrentAnimation(0) != name) arrow->SetAnimation(0, name, true);
}

void StoreController::RefreshUpgradeArrow() {
    if (!isOpen) {
        SetActive(objUpgradeButton, false);
        SetActive(objUpgradeButtonGray, false);
        return;
    }
    // Comes first, since both the arrow and the offer below use the step count and the sum found
    // here.
    Store().GetMaxSpendCash(layer, level, DataManager::Instance().GetCurrentCash(), maxStepForUI, maxSpendCash);
    SetText(textFloor, MultiLanguage::GetLanguageStringById(kTextStore) + " " + std::to_string(layer + 1));
    lastOutPut = levelData.GetTotal(layer);
    SetText(textTotalOutput, lastOutPut.GetStringForShow() + "/s");
    ShowArrow(maxStepForUI);
    RefreshUpgradeStepsTexts();
}

void StoreController::RefreshUpgradeStepsTexts() {
    // Remembered as the price on display; the upgrade tap compares a new offer with it before
    // paying.
    shownOffer = ComputeOffer();
    if (shownOffer.atTop) {
        ShowTop();
        return;
    }
    const std::string label = MultiLanguage::GetLanguageStringById(kTextUpgrade) + " x" + std::to_string(shownOffer.steps);
    // Both buttons get the same texts, so switching between them below needs no further update.
    for (size_t i = 0; i < 2; ++i) {
        SetText(textUpgrades[i], label);
        SetText(textCashNeeds[i], shownOffer.cashText);
        SetText(textBlueGemsNeeds[i], std::to_string(shownOffer.gems));
        SetColour(textBlueGemsNeeds[i], shownOffer.enoughGems ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
    }
    SetActive(objUpgradeButton, shownOffer.affordable);
    SetActive(objUpgradeButtonGray, !shownOffer.affordable);
    if (engine::Slider* bar = sliderLevel.Get()) {
        const int s = Store().getThisBonusStartLevel(level);
        const int t = Store().getNextBonusLevel(level);
        bar->gameObject()->SetActive(true);
        // With s = 10, t = 25 and level 14, the bar stands at (15 - 10) / (25 - 10), about 0.33.
        // When no milestone lies above s, it is shown full, which also avoids dividing by zero.
        bar->SetValueWithoutNotify(t > s ? static_cast<float>(level + 1 - s) / static_cast<float>(t - s) : 1.0f);
    }
}

void StoreController::ShowLabel(const std::string& templateName, const std::string& text) {
    GameObject* label = engine::Resources::Instantiate(templateName, gameObject());
    if (!label) return;
    label->transform().SetLocalScale(1.0f);
    if (engine::Text* t = label->GetComponentInChildren<engine::Text>()) t->SetText(text);
    GameObject::Destroy(label, kLabelSeconds);
}

// Cash and gems are taken together or not at all, at the price shown, priced with the cost
// boost in force at the tap; a price that moved since it was shown only refreshes the button.
void StoreController::OnButtonUpgradeRightNowTaped() {
    if (!isOpen || level >= kTopLevel) return;
    DataManager& data = DataManager::Instance();
    const StoreQuickUpgrade::Offer now = ComputeOffer();
    // The display texts are compared, so a price change too small to be seen does not block the
    // tap.
    if (now.cashText != shownOffer.cashText || now.steps != shownOffer.steps) {
        RefreshContent();
        return;
    }
    // Tested before the cash, so a lack of gems opens the tools panel even when cash is short as
    // well.
    if (!now.enoughGems) {
        StationSound::Play("button_taped");
        UIOutOfTools::farmTools = FarmTools::Gems;
        UIManager::Instance().OpenPanel(UIPanelType::UIOutOfTools);
        return;
    }
    // Pays the amount read back from the display text, so what is taken equals what was shown. If
    // Pay returns false, the level stays as it is.
    if (!now.affordable || !UpgradePurchase::Pay(BigNum(now.cashText), now.gems)) return;
    SystemPorting::SendProgress(4);
    GuideUpgrade::SetFinish();
    StationSound::Play("level_up");
    // LevelUp overwrites level, and the milestone count needs the old value.
    const int before = level;
    LevelUp(now.steps);
    // Both ends are display levels: going from level 8 up by 2 asks for 9 to 11, so a milestone at
    // 10 falls inside.
    lastMilestoneCoins = Store().GetBonusCoinsCount(before + 1, level + 1);
    if (lastMilestoneCoins > 0) data.ChangeCoinsCount(lastMilestoneCoins);
    ShowLabel("UIPanel/StoreLevelUpLabel",
              MultiLanguage::GetLanguageStringById(kTextLevel) + " +" + std::to_string(now.steps));
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_UPGRADE_STORE);
    data.SetGuideFinish(GUIDE_TYPE::GUIDE_TAP_UPGRADE_BUTTON);
    // Draws the next offer; without it shownOffer would still hold the price just paid.
    RefreshContent();
    if (lastMilestoneCoins > 0) {
        StationSound::Play("level_up_huge");
        CoinFlyIn::Start(transform().TransformPoint({0, 0}), lastMilestoneCoins);
    }
}

void StoreController::OnButtonUnableUpgradeTaped() {
    StationSound::Play("button_taped");
    ShowLabel("UIPanel/StoreNoCashLabel", "");
}

void StoreController::OnButtonUpgradeTaped() {
    StationSound::Play("button_taped");
    // Names this floor as the one the panel works on, before the panel opens.
    Store().currentStoreController = engine::Ref<StoreController>(this);
    UIManager::Instance().OpenPanel(UIPanelType::UIUpgradeFloor);
}
