/*
 * Fills the collect menu and handles its buttons. Entering draws the rows once and starts a
 * repeating refresh, which leaving cancels. The two button handlers pay nothing themselves: they
 * request a video with the cash type added to the request value, or show a tip. The payment
 * happens in DoVideoDuble, which is static so that it works without an open menu, and which passes
 * the amount to the pop-up through static fields.
 */
#include "game/mall/management/UICollectMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UITips.h"
#include "game/app/Utility.h"
#include "game/mall/management/UICollectSuccessful.h"
#include "game/mall/simulation/DuildingDataManager.h"

namespace {

bool CanEnter(int cashType, int building) {
    const BuildingStatus s = DuildingDataManager::GetDuildingStatus(cashType, building, 0);
    return s == BuildingStatus::can_enter || s == BuildingStatus::enter;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

} // namespace

void UICollectMenu::OnEnter() {
    UIBasePanel::OnEnter();
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    // Entering twice without an exit between would otherwise leave two timers running. The first
    // repeat comes after a full interval, since the rows have just been drawn.
    CancelInvoke("RefreshContent");
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UICollectMenu::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke("RefreshContent");
}

void UICollectMenu::RefreshContent() {
    // Computed once per refresh, so all rows and totals show the same moment.
    const AwayCollect::Waiting waiting = AwayCollect::Compute();
    for (int c = 0; c < AwayCollect::kCashTypes; ++c) {
        bool anyOpen = false;
        for (int b = 0; b < AwayCollect::kBuildings; ++b) {
            // Malls are numbered by cash type first: type 1, building 2 is 1 × 5 + 2 = 7.
            const size_t i = static_cast<size_t>(c * AwayCollect::kBuildings + b);
            const bool open = CanEnter(c, b);
            anyOpen = anyOpen || open;
            if (engine::GameObject* row = normalItems[i].Get()) row->SetActive(open);
            const double ad = TimeManager::GetVideoBoosterTimeLeftSeconds(c, b);
            SetText(textNormalBoostStatus[i], ad > 0 ? MultiLanguage::GetLanguageStringById(kBoostText) + " " +
                                                           Utility::GetTimeSting(static_cast<float>(ad))
                                                     : MultiLanguage::GetLanguageStringById(kNotBoostedText));
            SetText(textNormalIdles[i], waiting.amounts[i].GetStringForShow());
        }
        SetText(textNormalTotals[static_cast<size_t>(c)], waiting.totals[static_cast<size_t>(c)].GetStringForShow());
        if (engine::GameObject* total = totals[static_cast<size_t>(c)].Get()) total->SetActive(anyOpen);
    }
}

void UICollectMenu::OnButtonCollectTaped(int cashType) {
    UISound::ButtonTaped();
    // The request values for the cash types must follow the base value in cash type order, as type
    // 2 asks for base + 2.
    SystemPorting::OpenVideoAd(static_cast<VideoResquet>(static_cast<int>(VideoResquet::collect_menu_double) + cashType));
}

void UICollectMenu::OnButtonBoostTaped(int cashType) {
    UISound::ButtonTaped();
    // The test looks at the last building of cash type 0, whichever type was tapped.
    if (CanEnter(0, AwayCollect::kBuildings - 1)) {
        SystemPorting::OpenVideoAd(static_cast<VideoResquet>(static_cast<int>(VideoResquet::boost_all) + cashType));
        return;
    }
    UITips::contentString = MultiLanguage::GetLanguageStringById(kAllMallsText);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

void UICollectMenu::DoVideoDuble(int cashType) {
    const BigNum paid = AwayCollect::CollectDoubled(cashType);
    UISound::ButtonTaped();
    // Both statics must be set before OpenPanel, because the pop-up's OnEnter reads them.
    UICollectSuccessful::cashType = cashType;
    UICollectSuccessful::cashToAdd = paid;
    UIManager::Instance().OpenPanel(UIPanelType::UICollectSuccessful);
    // The menu may have closed during the video; if it still shows, it is redrawn now instead of
    // at the next tick.
    if (UICollectMenu* menu = Instance(); UIManager::IsShowing(menu)) menu->RefreshContent();
}
