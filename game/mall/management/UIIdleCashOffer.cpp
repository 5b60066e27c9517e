#include "game/mall/management/UIIdleCashOffer.h"

#include "engine/io/Prefs.h"

void UIIdleCashOffer::BuySuccessful() { engine::Prefs::Get().SetInt(kBoughtKey, 1); }

bool UIIdleCashOffer::Is2xIncome() { return engine::Prefs::Get().GetInt(kBoughtKey, 0) == 1; }
