#include "game/mall/management/UIIncomeOffer.h"

#include "engine/io/Prefs.h"

void UIIncomeOffer::BuySuccessful() { engine::Prefs::Get().SetInt(kBoughtKey, 1); }
