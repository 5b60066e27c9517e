/*
 * Snaps a horizontal scroll list to whole pages and remembers the page last chosen. A drag
 * suspends the snapping; its end picks the nearest page and sets targethorizontal, and Update then
 * glides the list there. The arrow buttons and MoveToPage set the same target through GoTo. The
 * page positions are derived from the active items, so they are counted again whenever a drag ends
 * or the content is refreshed.
 */
#include "game/app/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/UISound.h"

// Listeners are called before the index is stored in the preferences, and also when the index is
// unchanged. The value is only set here, with no commit.
void ScrollPage::SetIndex(int index) {
    m_index = index;
    indexChangedAction.Invoke();
    engine::Prefs::Get().SetInt(kKeyPrefix + lastIndexString, index);
    engine::Log::Debug("index = " + std::to_string(index));
}

void ScrollPage::CalcCountAndPage() {
    count = static_cast<int>(
        std::count_if(objItems.begin(), objItems.end(), [](const auto& item) { return item && item->activeSelf(); }));
    if (count == 0) return;
    page.assign(static_cast<size_t>(count), 0);
    for (int j = 1; j < count; ++j)
        page[static_cast<size_t>(j)] = static_cast<float>(j) / static_cast<float>(count - 1);
}

void ScrollPage::Start() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onBeginDrag.Add(this, [this](const auto&) { OnBeginDrag(); });
        scroll->onEndDrag.Add(this, [this](const auto&) { OnEndDrag(); });
        scroll->onValueChanged.Add(this, [this](engine::Vec2) { ShowSkeletons(); });
    }
    SetIndex(engine::Prefs::Get().GetInt(kKeyPrefix + lastIndexString, 0));
    CalcCountAndPage();
    // Fewer items may be active than when the index was saved: a saved 5 with three pages becomes
    // 2, and with none it becomes 0.
    if (m_index > count - 1) SetIndex(std::max(0, count - 1));
    targethorizontal = PagePosition(m_index);
    // Set directly rather than left to Update, so the list opens on the saved page without a
    // visible glide.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(targethorizontal);
    RefreshButtons();
    engine::Log::Debug("read index = " + std::to_string(m_index));
}

void ScrollPage::Update() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (isDrag || !scroll) return;
    const float now = scroll->horizontalNormalizedPosition();
    // Covers a share of the remaining distance each frame, so the movement slows as it nears the
    // page. The cap of 1 keeps a long frame from overshooting the target.
    const float k = std::min(1.0f, engine::Time::deltaTime() * smooting);
    if (now != targethorizontal) scroll->SetHorizontalNormalizedPosition(now + (targethorizontal - now) * k);
}

void ScrollPage::OnBeginDrag() {
    isDrag = true;
    ShowSkeletons();
}

// Also serves as the settling step for the arrow buttons and RefreshContent, so it must work when
// no drag took place.
void ScrollPage::OnEndDrag() {
    isDrag = false;
    CalcCountAndPage();
    if (count > 0 && m_index > count - 1) SetIndex(count - 1);
    const engine::ScrollRect* scroll = scrollRect.Get();
    const float pos = scroll ? scroll->horizontalNormalizedPosition() : targethorizontal;
    // The search starts from the current page and needs a strictly smaller distance, so a tie does
    // not change the page. With pages at 0, 0.5 and 1, a list left at 0.3 settles on page 1, just
    // 0.2 away.
    int nearest = m_index;
    float best = std::fabs(pos - PagePosition(m_index));
    for (int i = 0; i < static_cast<int>(page.size()); ++i) {
        const float d = std::fabs(pos - page[static_cast<size_t>(i)]);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest != m_index) SetIndex(nearest);
    targethorizontal = PagePosition(m_index);
    RefreshButtons();
}

void ScrollPage::RefreshButtons() {
    const bool several = count != 1;
    if (engine::Button* left = buttonLeft.Get()) {
        left->SetInteractable(m_index != 0);
        left->gameObject()->SetActive(several);
    }
    if (engine::Button* right = buttonRight.Get()) {
        right->SetInteractable(m_index != count - 1);
        right->gameObject()->SetActive(several);
    }
}

void ScrollPage::OnButtonLeftTaped() {
    UISound::ButtonTaped();
    // Settling first means the step counts from the page nearest the list's present position,
    // which during a glide may not be the page it was heading for.
    OnEndDrag();
    if (m_index > 0) GoTo(m_index - 1);
}

void ScrollPage::OnButtonRightTaped() {
    UISound::ButtonTaped();
    OnEndDrag();
    RefreshButtons();
    if (m_index < count - 1) GoTo(m_index + 1);
}

void ScrollPage::MoveToPage(int pageIndex) { GoTo(pageIndex); }

void ScrollPage::RefreshContent() {
    OnEndDrag();
    RefreshButtons();
}

void ScrollPage::GoTo(int index) {
    SetIndex(index);
    // Only the target moves here; Update carries the list to it over the following frames.
    targethorizontal = PagePosition(index);
    RefreshButtons();
}

// A page beyond the known positions reads the nearest one, never past the ends.
float ScrollPage::PagePosition(int index) const {
    if (page.empty()) return 0;
    return page[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(page.size()) - 1))];
}

void ScrollPage::ShowSkeletons() {
    for (size_t i = 0; i < objItems.size(); ++i) {
        const bool pageShows = objItems[i] && objItems[i]->activeSelf();
        // The two lists are matched by index and may differ in length. Skeletons are only switched
        // on here, never off.
        if (pageShows && i < objChestSkeletons.size())
            if (engine::GameObject* skeleton = objChestSkeletons[i].Get()) skeleton->SetActive(true);
    }
}
