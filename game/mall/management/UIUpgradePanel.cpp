/*
 * Fills an upgrade panel from its station and turns a tap into a purchase. OnEnter takes the
 * station, RefreshContent redraws the panel from it, and RefreshUpgradeStepsTexts stores the
 * current quote in `shown`, which feeds the price row and is handed to the purchase on a tap. Cash
 * changes, mode changes and taps lead back to RefreshContent. The quote has to come before the
 * bar, because the max mode's preview takes its length from `shown.steps`.
 */
#include "game/mall/management/UIUpgradePanel.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/management/ButtonLook.h"
#include "game/mall/management/MilestoneBar.h"
#include "game/mall/management/UpgradeColours.h"
#include "game/mall/management/UpgradePurchase.h"
#include "game/mall/management/UpgradeStation.h"
#include "game/mall/simulation/CoinFlyIn.h"
#include "game/mall/simulation/StationSound.h"

namespace {

constexpr int kTextLevelUp = 28;
constexpr int kTextNextBoost = 21;
constexpr engine::Color kPlain = UpgradeColours::kPlain;
constexpr engine::Color kRed = UpgradeColours::kRed;
// Registering, repeating and cancelling go by this string, so the three calls have to share it.
constexpr const char* kRepeatedRefresh = "RefreshUpgradeStepsTexts";

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
void SetColour(const engine::Ref<engine::Text>& t, engine::Color c) {
    if (engine::Text* text = t.Get()) text->SetColor(c);
}
// A GameObject is switched itself, a component through the object it sits on; an empty ref is
// skipped, as the stores-only gem text is on the other panels.
template <class T>
void SetShown(const engine::Ref<T>& r, bool on) {
    if (T* x = r.Get()) {
        engine::GameObject* go;
        if constexpr (std::is_same_v<T, engine::GameObject>) go = x;
        else go = x->gameObject();
        if (go->activeSelf() != on) go->SetActive(on);
    }
}
void SetBar(const engine::Ref<engine::Slider>& s, float v) {
    if (engine::Slider* bar = s.Get()) bar->SetValueWithoutNotify(v);
}
std::string StepText(int steps) { return MultiLanguage::GetLanguageStringById(kTextLevelUp) + " " + std::to_string(steps); }

} // namespace

UIUpgradePanel::UIUpgradePanel() { RegisterMethod(kRepeatedRefresh, [this] { RefreshUpgradeStepsTexts(); }); }

void UIUpgradePanel::Awake() {
    UIBasePanel::Awake();
    DataManager::Instance().cashChangeAction.Add(this, [this] { CashHasChange(); });
}

// The position in the list is the mode, so "Toggle50" gives 2. The strings have to match the
// object names the template gives its toggles.
int UIUpgradePanel::ModeOfToggle(const std::string& name) {
    static const std::array<std::string, kModes> names = {"Toggle1", "Toggle10", "Toggle50", "ToggleMax"};
    for (int m = 0; m < kModes; ++m)
        if (names[static_cast<size_t>(m)] == name) return m;
    return -1;
}

void UIUpgradePanel::OnEnter() {
    UIBasePanel::OnEnter();
    // Taken before the refresh, which returns at once without a station.
    m_station = CurrentStation();
    RefreshContent();
    if (RefreshesEverySecond()) InvokeRepeating(kRepeatedRefresh, 1, 1);
}

void UIUpgradePanel::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke(kRepeatedRefresh);
}

void UIUpgradePanel::CashHasChange() {
    // Cash news during a purchase is dropped; OnButtonUpgradeTaped refreshes once the purchase is
    // over.
    if (!isActive || isUpgrading) return;
    cashCount = DataManager::Instance().GetCurrentCash();
    RefreshContent();
}

// Dereferences the station unchecked, so callers test m_station first.
bool UIUpgradePanel::AtTop() const { return m_station->Level() >= m_station->TopLevel(); }

int UIUpgradePanel::GetNextSteps() const { return UpgradeOffer::PreviewSteps(upgradeSteps, shown.steps); }

void UIUpgradePanel::ShowFigures(bool top) {
    const std::vector<Figure> figures = Figures(top);
    // Pairs figures with rows by position and stops at the shorter list.
    for (size_t i = 0; i < figures.size() && i < rows.size(); ++i) {
        SetText(rows[i].value, figures[i].value);
        if (figures[i].colour) SetColour(rows[i].value, *figures[i].colour);
        SetText(rows[i].delta, figures[i].delta);
    }
}

void UIUpgradePanel::SetDeltasShown(bool on) {
    for (const FigureRow& row : rows) SetShown(row.delta, on);
}

void UIUpgradePanel::RefreshContent() {
    if (!m_station || !m_station->Present()) return;
    SetText(textBonus, BonusText(DataManager::Instance().GetCurrentPrestige() == 0));
    SetText(textTitle, Title());
    const bool top = AtTop();
    ShowFigures(top);
    if (top) {
        ShowTop();
    } else {
        // Holds the mode's index, 0 to 3, not a number of levels; it also picks the toggle.
        upgradeSteps = m_station->Mode();
        // Set without notice, since a notified change would run OnToggleValueChanged, with its
        // sound and another refresh.
        if (engine::Toggle* t = toggles[static_cast<size_t>(upgradeSteps)].Get(); t && !t->isOn())
            t->SetIsOnWithoutNotify(true);
        // Renews `shown` first, as ShowBar reads its steps through GetNextSteps.
        RefreshUpgradeStepsTexts();
        ShowBar();
        SetDeltasShown(true);
        SetShown(objPriceRow, true);
        SetShown(textSlider, true);
        SetShown(objBonus, true);
        SetShown(textSliderMax, false);
    }
    if (engine::SkeletonAnimation* head = sgHead.Get()) {
        const std::string name = HeadAnimation();
        // Set only when the name differs, so that frequent refreshes don't restart the running
        // loop.
        if (head->HasAnimation(name) && head->CurrentAnimation(0) != name) head->SetAnimation(0, name, true);
    }
}

// Clears the offer to 0 steps, fills both bars and swaps the milestone text for the max label.
// RefreshContent's other branch undoes each of these, so something hidden here has to be shown
// again there.
void UIUpgradePanel::ShowTop() {
    shown = UpgradeOffer::Offer{};
    shown.atTop = true;
    SetDeltasShown(false);
    SetShown(objPriceRow, false);
    SetText(textUpgrdeStepText, StepText(0));
    SetText(textGemsNeeded, "0");
    SetShown(textSliderMax, true);
    SetShown(textSlider, false);
    SetShown(objBonus, false);
    SetBar(slider, 1);
    SetBar(sliderNextMove, 1);
    ButtonLook::SetEnabled(buttonUpgrade.Get(), false);
}

// Quotes again without touching figures or bar, which makes it the part repeated every second on
// panels that ask for it. At the top it only disables the button and leaves the offer ShowTop set.
void UIUpgradePanel::RefreshUpgradeStepsTexts() {
    if (!m_station || !m_station->Present()) return;
    cashCount = DataManager::Instance().GetCurrentCash();
    if (AtTop()) {
        ButtonLook::SetEnabled(buttonUpgrade.Get(), false);
        return;
    }
    shown = UpgradePurchase::Quote(*m_station);
    SetText(textUpgrdeStepText, StepText(shown.steps));
    SetText(textCashNeeded, shown.cashText);
    SetColour(textCashNeeded, shown.affordable ? kPlain : kRed);
    SetText(textGemsNeeded, std::to_string(shown.gems));
    SetColour(textGemsNeeded, shown.enoughGems ? kPlain : kRed);
    ButtonLook::SetEnabled(buttonUpgrade.Get(), shown.CanBuy());
}

void UIUpgradePanel::ShowBar() {
    UpgradeStation& s = *m_station;
    const int level = s.Level();
    const MilestoneBar bar = MilestoneBar::At(
        level, GetNextSteps(), [&s](int l) { return s.NextMilestone(l); }, [&s](int l) { return s.MilestoneStart(l); });
    SetBar(slider, bar.value);
    SetBar(sliderNextMove, bar.preview);
    SetText(textSlider, MultiLanguage::GetLanguageStringById(kTextNextBoost) + " " + std::to_string(bar.next));
    if (!bar.full) return;
    // 0 means no routine is waiting. A refresh during the wait stops it, and as the phase already
    // equals the level, the bar moves on at once.
    if (m_bonusRoutine) StopCoroutine(m_bonusRoutine);
    m_bonusRoutine = 0;
    // The full bar shows for a moment once per milestone reached; later it moves on at once.
    if (s.Phase() < level) {
        // Recorded before the wait, so the full bar isn't held twice for one level: with phase 10
        // and a full bar at level 25 the phase becomes 25, and the next refresh at 25 takes the
        // other branch.
        s.SetPhase(level);
        m_bonusRoutine = StartCoroutine(BonusCorutine(level));
    } else {
        ShowBarAfterMilestone(level);
    }
}

engine::Coroutine UIUpgradePanel::BonusCorutine(int level) {
    co_await engine::WaitForSeconds(kFullBarSeconds);
    m_bonusRoutine = 0;
    // The station may have been replaced or raised during the wait; a bar computed for the old
    // level would then overwrite the newer one.
    if (m_station && m_station->Present() && m_station->Level() == level) ShowBarAfterMilestone(level);
}

void UIUpgradePanel::ShowBarAfterMilestone(int level) {
    UpgradeStation& s = *m_station;
    const MilestoneBar bar = MilestoneBar::After(level, GetNextSteps(), [&s](int l) { return s.NextMilestone(l); });
    SetBar(slider, bar.value);
    SetBar(sliderNextMove, bar.preview);
    SetText(textSlider, MultiLanguage::GetLanguageStringById(kTextNextBoost) + " " + std::to_string(bar.next));
}

void UIUpgradePanel::OnToggleValueChanged(bool value) {
    // The group turns the old toggle off as it turns the new one on: one change, two calls.
    if (!value) return;
    StationSound::Play("toggle_change");
    int mode = -1;
    for (const auto& t : toggles) {
        if (engine::Toggle* toggle = t.Get(); toggle && toggle->isOn()) {
            mode = ModeOfToggle(toggle->gameObject()->name());
            break;
        }
    }
    // The mode is stored in the station, and RefreshContent reads it back from there.
    if (mode < 0 || !m_station || !m_station->Present()) return;
    m_station->SetMode(mode);
    RefreshContent();
}

// Buys only if a fresh quote equals `shown`. If it differs nothing is paid, and the refresh below
// puts the new offer on screen for another tap.
void UIUpgradePanel::OnButtonUpgradeTaped() {
    if (!m_station || !m_station->Present()) return;
    isUpgrading = true;
    const UpgradePurchase::Result r = UpgradePurchase::Buy(*m_station, shown);
    isUpgrading = false;
    if (r.outcome == UpgradePurchase::Outcome::Bought) {
        StationSound::Play("level_up");
        OnUpgraded();
    }
    RefreshContent();
    if (r.coins < 1) return;
    StationSound::Play("level_up_huge");
    // Without a start object the coins fly from the origin.
    engine::Vec2 from{0, 0};
    if (engine::GameObject* p = startPos.Get()) from = p->transform().TransformPoint({0, 0});
    CoinFlyIn::Start(from, r.coins, kFlyingCoins);
}
