#include "game/shop/NextPurchase.h"

#include "engine/io/Prefs.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UITipsBottom.h"

bool NextPurchase::HasBought() { return engine::Prefs::Get().GetInt(kBoughtKey) == 1; }

void NextPurchase::SetBought() {
    if (HasBought()) return;
    engine::Prefs::Get().SetInt(kBoughtKey, 1);
    actionChange.Invoke();
    UITipsBottom::Show(MultiLanguage::GetLanguageStringById(316) + " 50x 5m");
}
