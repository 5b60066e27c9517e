/*
 * Draws a station's manager panel from its roster and hires new managers for cash. While the panel
 * is entered, wallet and roster changes both lead to RefreshContent, which redraws the price, the
 * assigned card, the tabs and the card lists. A hire compares the price with the one shown, spends
 * the cash, adds the manager and then redraws with that manager marked, so that its card is
 * focused and scrolled to. Cards are reused by position, which keeps the frequent redraws cheap.
 */
#include "game/mall/management/UIManagersPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"
#include "game/mall/management/ButtonLook.h"
#include "game/mall/management/ManagerBoostStatus.h"
#include "game/mall/management/ManagerHirePrice.h"
#include "game/mall/management/ManagerInfo.h"
#include "game/mall/management/UpgradeColours.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/StationSound.h"

using engine::GameObject;

namespace {
constexpr int kTextNoCash = 100;
constexpr float kScrollSeconds = 0.3f;
} // namespace

void UIManagersPanel::OnEnter() {
    UIBasePanel::OnEnter();
    // FillList uses one index for both vectors, so their sizes must match. Equal sizes are left
    // alone, which keeps the cards of an earlier opening for reuse.
    if (listScrollItems.size() != transformContent.size()) listScrollItems.assign(transformContent.size(), {});
    // Both subscriptions are held from here until OnExit replaces them with empty ones.
    m_cashSub = DataManager::Instance().cashChangeAction.Subscribe([this] { RefreshContent(); });
    m_rosterSub = Roster().Roster().acionChanged.Subscribe([this] { ManagerInfoChange(); });
    RefreshContent();
}

void UIManagersPanel::OnExit() {
    UIBasePanel::OnExit();
    m_cashSub = {};
    m_rosterSub = {};
}

// The stations count their managers' timers; the unassigned ones, whose cards only show them,
// run here on frame time, once each however many cards show them.
void UIManagersPanel::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    for (const ManagerRoster::Manager& m : Roster().Roster().Unused()) ManagerBoostStatus::RunUnassigned(*m, dt);
}

void UIManagersPanel::ManagerInfoChange() {
    // Redrawn first, so whoever follows the event finds the panel already up to date.
    RefreshContent();
    NewManagerAction().Invoke();
}

void UIManagersPanel::RefreshContent() {
    const DepartmentRoster roster = Roster();
    // Kept for the hire button, which pays only if the price still equals this text.
    shownPrice = ManagerHirePrice::Price(roster.HireCounter());
    // Cash exactly equal to the price is enough.
    const bool affordable = DataManager::Instance().GetCurrentCash() >= BigNum(shownPrice);
    if (engine::Text* t = textPrice.Get()) {
        t->SetText(shownPrice);
        t->SetColor(affordable ? UpgradeColours::kPlain : UpgradeColours::kRed);
    }
    ButtonLook::SetEnabled(buttonHire.Get(), affordable);
    ShowAssigned();
    // Nine unassigned managers still use the single list; the tenth switches to the tabs.
    const bool single = roster.UnassignedCount() < kFirstListCap;
    if (GameObject* g = objAllInOne.Get()) g->SetActive(single);
    if (GameObject* g = objSeparated.Get()) g->SetActive(!single);
    ShowTab();
    const std::vector<const ManagerRoster::List*> lists = roster.Lists();
    // Lists beyond the available contents are skipped. With 14 managers in list 0 it gets 10
    // cards, while a type list of 14 gets all 14.
    for (size_t i = 0; i < lists.size() && i < transformContent.size(); ++i)
        FillList(i, *lists[i], i == 0 ? kFirstListCap : static_cast<int>(lists[i]->size()));
    // Reset only after all lists are filled, so the new card is focused in each list that shows
    // it, and the next redraw does not focus it again.
    newHiredBoostmanager.reset();
}

void UIManagersPanel::ShowAssigned() {
    GameObject* top = objTopAssignedManager.Get();
    const ManagerRoster::Manager m = Roster().Assigned(Layer());
    if (!top) return;
    if (!m) {
        top->SetActive(false);
        return;
    }
    // Tested before SetActive below, so the focus and the event come only when the card goes from
    // hidden to shown, not at each redraw.
    if (!top->activeSelf()) {
        ItemFocus(top);
        NewManagerAction().Invoke();
    }
    top->SetActive(true);
    if (ManagerInfo* card = mngrInfoAssigned.Get()) card->SetManager(m, Department(), Layer());
}

void UIManagersPanel::ShowTab() {
    for (size_t i = 0; i < toggleViews.size(); ++i)
        if (GameObject* v = toggleViews[i].Get()) v->SetActive(static_cast<int>(i) == currentToggle);
}

// A redraw sets the cards it already has to the list as it is now and makes or drops only the
// difference, so the panel can redraw at every wallet change.
void UIManagersPanel::FillList(size_t list, const ManagerRoster::List& managers, int cap) {
    GameObject* content = transformContent[list].Get();
    if (!content) return;
    std::vector<engine::Ref<GameObject>>& cards = listScrollItems[list];
    // Cards whose object is gone leave first, because the loop below matches cards to managers by
    // position.
    std::erase_if(cards, [](const engine::Ref<GameObject>& c) { return !c.Get(); });
    const int count = std::min(cap, static_cast<int>(managers.size()));
    // The height follows the cards: three of them need 3 * 168 = 504. The width is kept.
    content->transform().SetSizeDelta({content->transform().sizeDelta().x, kCardStep * static_cast<float>(count)});
    for (int k = 0; k < count; ++k) {
        const ManagerRoster::Manager& m = managers[static_cast<size_t>(k)];
        GameObject* card = static_cast<size_t>(k) < cards.size() ? cards[static_cast<size_t>(k)].Get() : nullptr;
        if (card) {
            if (auto* info = card->GetComponent<ManagerInfo>()) info->SetManager(m, Department(), Layer());
            // The focus animation may have left a reused card larger than 1.
            card->transform().SetLocalScale(1.0f);
        } else {
            card = AddManagerInfo(content, m, k);
            if (!card) continue;
            cards.push_back(card->ref());
        }
        // After a redraw without a hire the marker is empty and no card is focused.
        if (m != newHiredBoostmanager) continue;
        ItemFocus(card);
        if (static_cast<int>(managers.size()) > 2) ScrollTo(list, k, count);
    }
    // Surplus cards go from the end, since the front ones were just set: five cards for three
    // managers lose the last two.
    while (static_cast<int>(cards.size()) > count) {
        if (GameObject* go = cards.back().Get()) GameObject::Destroy(go);
        cards.pop_back();
    }
}

void UIManagersPanel::ScrollTo(size_t list, int index, int count) {
    // One card has nothing to scroll to, and count - 1 would make the division below divide by
    // zero.
    if (list >= scrollViews.size() || count < 2) return;
    engine::ScrollRect* scroll = scrollViews[list].Get();
    if (!scroll) return;
    // Position 1 is the top and 0 the bottom: index 1 of 5 cards gives 1 - 1/4 = 0.75.
    const float target = 1.0f - static_cast<float>(index) / static_cast<float>(count - 1);
    // The callback looks the view up at each step through its Ref, so a view destroyed during the
    // scroll is not touched.
    engine::Tweens::Float(scroll, scroll->verticalNormalizedPosition(), target, kScrollSeconds,
                          [ref = engine::Ref<engine::ScrollRect>(scroll)](float v) {
                              if (engine::ScrollRect* s = ref.Get()) s->SetVerticalNormalizedPosition(v);
                          })
        .SetEase(engine::Ease::OutCubic);
}

GameObject* UIManagersPanel::AddManagerInfo(GameObject* content, std::shared_ptr<BoostManager> bm, int index) {
    GameObject* card = engine::Resources::Instantiate(ManagerInfo::kTemplate, content);
    if (!card) return nullptr;
    card->SetName("ManagerInfo");
    // Cards are placed by their centre, half a step below their slot's top: index 0 at -84, index
    // 1 at -252.
    card->transform().SetLocalPosition({0, -kCardStep * (static_cast<float>(index) + 0.5f), 0});
    if (auto* info = card->GetComponent<ManagerInfo>()) info->SetManager(std::move(bm), Department(), Layer());
    return card;
}

void UIManagersPanel::ItemFocus(GameObject* view) {
    if (!view) return;
    engine::Transform& t = view->transform();
    engine::Sequence::Create()
        .Append(engine::Tweens::DOScale(t, kFocusScale, kFocusSeconds))
        .Append(engine::Tweens::DOScale(t, 1.0f, kFocusSeconds));
}

int UIManagersPanel::TabOfToggle(const std::string& name) const {
    const std::vector<std::string> names = TabNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void UIManagersPanel::OnToggleValueChanged(bool value) {
    // Switching tabs can report the toggle going off as well as the one coming on; only the latter
    // is handled.
    if (!value) return;
    StationSound::Play("toggle_change");
    for (const auto& t : toggles) {
        if (engine::Toggle* toggle = t.Get(); toggle && toggle->isOn()) {
            // A toggle whose name is not among TabNames leaves the current tab as it is.
            if (const int tab = TabOfToggle(toggle->gameObject()->name()); tab >= 0) currentToggle = tab;
            break;
        }
    }
    ShowTab();
}

void UIManagersPanel::OnButtonHireManagerTaped() {
    BeforeHire();
    StationSound::Play("button_taped");
    const DepartmentRoster roster = Roster();
    const std::string price = ManagerHirePrice::Price(roster.HireCounter());
    // A price that moved since it was shown is shown again before anything is paid.
    if (price != shownPrice) {
        RefreshContent();
        return;
    }
    // A failed payment ends the hire here, before the roster is touched.
    if (!DataManager::Instance().SpendCurrentCash(BigNum(price))) {
        UITips::contentString = MultiLanguage::GetLanguageStringById(kTextNoCash);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    // BeforeHire runs at every tap, this one only after the cash was spent.
    AfterHirePaid();
    const ManagerRoster::Manager hired = roster.Hire(Layer(), price);
    // Known only once Hire has returned, so a redraw set off by the payment or by Hire itself
    // cannot focus the new card; the RefreshContent below does.
    newHiredBoostmanager = hired;
    // A manager's type is also the index of its toggle, so the tab that lists the new manager is
    // the one turned on.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get()) t->SetIsOn(static_cast<int>(i) == hired->type);
    RefreshContent();
}
