/*
 * Adds selecting and buying before a level to the shared booster button. Outside a level, enabling
 * starts a refresh every second, and disabling stops it. A tap toggles an owned booster's
 * selection in BoosterModel, or pays for one and selects it, then redraws.
 */
#include "game/cardgame/progression/BoosterItem.h"

#include "engine/core/Log.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/BoosterModel.h"

namespace {
constexpr const char* kRefresh = "RefreshContent";
}

void BoosterItem::Awake() {
    BoosterButton::Awake();
    // InvokeRepeating and CancelInvoke find the method by this name.
    RegisterMethod(kRefresh, [this] { RefreshContent(); });
}

void BoosterItem::OnEnable() {
    // An unlimited period counts down on the button.
    if (!isInGameUse) InvokeRepeating(kRefresh, kRefreshSeconds, kRefreshSeconds);
    BoosterButton::OnEnable();
}

void BoosterItem::OnDisable() {
    CancelInvoke(kRefresh);
    BoosterButton::OnDisable();
}

void BoosterItem::RefreshContent() {
    // Hidden first, so the early return below leaves no tip showing.
    Show(objTips, false);
    BoosterButton::RefreshContent();
    const BoosterModel& model = BoosterModel::Instance();
    // Copies the visibility the base refresh has just set, so it must come after that call.
    Show(objHave, haveBooster.Get() && haveBooster->activeSelf());
    Show(objNo, noBoooster.Get() && noBoooster->activeSelf());
    if (!isInGameUse || !model.IsUnLocked(type) || !model.IsShowTips(type)) return;
    if (!model.IsChecked(type) || model.GetCount(type) <= 0) {
        Show(objTips, true);
        engine::Log::Debug("Tips");
    }
}

void BoosterItem::OnButtonBoosterTyped() {
    BoosterModel& model = BoosterModel::Instance();
    const BottomViewsManager* views = BottomViewsManager::Instance();
    // The level has started: its boosters were taken already.
    if (views && views->currentType == BottomViewType::ViewSolitaireMatch) return;
    // Unlimited use needs no selection, so the tap is ignored.
    if (model.GetUnlimitedLeftTime(type) >= 1) return;
    UISound::ButtonTaped();
    if (model.IsShowTips(type)) model.SetShowTips(type, false);
    if (model.GetCount(type) <= 0) {
        // When payment fails, count and selection stay as they were.
        if (!PayOne(BoosterModel::GetValuationType(type) == 0)) return;
        model.ChangeCount(type, 1, false);
        model.SetChecked(type, true);
    } else {
        model.SetChecked(type, !model.IsChecked(type));
    }
    ShowMaskWhenSelected();
    RefreshContent();
}
