/*
 * Guards a single bonus with one stored flag and tells the badges through a static action once it
 * is paid.
 */
#include "game/shop/NextPurchase.h"

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UITipsBottom.h"
#include "game/mall/management/BoosterDataManager.h"

bool NextPurchase::HasBought() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }

void NextPurchase::SetBought() {
    if (HasBought()) return;
    // The flag is stored before the action is raised, because listeners read HasBought to decide
    // whether to hide.
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    BoosterDataManager::Instance().ChangeBooster(BOOSTER_TYPE::BOOSTER_50X, 1, BOOSTER_TIME::BOOSTER_TIME_5M);
    actionChange.Invoke();
    UITipsBottom::Show(MultiLanguage::GetLanguageStringById(kGotText) + " 50x 5m");
}

void NextPurchase::Start() {
    RefreshContent();
    actionChange.Add(this, [this] { RefreshContent(); });
}

void NextPurchase::RefreshContent() { gameObject()->SetActive(!HasBought()); }
