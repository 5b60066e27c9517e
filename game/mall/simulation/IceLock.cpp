/*
 * Shows an island row's price and lock state, and sells the row. RefreshContent derives the whole
 * look from the wallet and the owned malls, while a tap checks ownership, buys, plays the unlock
 * animation and leaves the final hiding to a delayed refresh.
 */
#include "game/mall/simulation/IceLock.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/DuildingDataManager.h"
#include "game/mall/simulation/MallTip.h"

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kPlain{1, 1, 1, 1};
} // namespace

void IceLock::Start() {
    // Invoke finds its target by this name, so the delayed refresh after a purchase depends on it.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
}

void IceLock::RefreshContent() {
    if (DuildingDataManager::IsIslandOpen(rowCashType)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The row before pays, so rowCashType must be at least 1. For row 2 the payer is cash type 1,
    // and the mall required is number 1 * kBuildings + 4.
    const int payer = rowCashType - 1;
    const BigNum price(DuildingDataManager::islandOpenCashes[static_cast<size_t>(rowCashType)]);
    const bool covered = DataManager::Instance().GetCash(payer) >= price;
    const bool ready = covered && DuildingDataManager::IsOwned(payer * DuildingDataManager::kBuildings + 4);
    // The colour answers for the cash alone: a plain price can stand beside a closed lock while
    // the fifth mall is not owned.
    if (engine::Text* text = textLockOpenCash.Get()) {
        text->SetText(price.GetString());
        text->SetColor(covered ? kPlain : kRed);
    }
    if (engine::SkeletonAnimation* lock = skeletonGraphicLock.Get()) lock->SetAnimation(0, ready ? "ready" : "lock", true);
    if (engine::GameObject* button = buttonLockUnlock.Get()) button->SetActive(true);
}

void IceLock::OnButtonUnlockIceTapde() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    const int payer = rowCashType - 1;
    if (!DuildingDataManager::IsOwned(payer * DuildingDataManager::kBuildings + 4)) {
        MallTip::Show(tipsIndex);
        return;
    }
    if (!DuildingDataManager::BuyIsland(rowCashType)) return;
    // The button goes at once, so no second tap lands during the second before the refresh.
    if (engine::GameObject* button = buttonLockUnlock.Get()) button->SetActive(false);
    if (engine::SkeletonAnimation* lock = skeletonGraphicLock.Get()) lock->SetAnimation(0, "unlock", false);
    Invoke("RefreshContent", kHideAfter);
}
