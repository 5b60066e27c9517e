#include "game/shop/PiggyBankModel.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/cardgame/board/LevelDataManager.h"

int PiggyBankModel::CurrentGems() const { return engine::Prefs::Get().GetInt(kGemsKey, 0); }

void PiggyBankModel::SetCurrentGems(int gems) { engine::Prefs::Get().SetInt(kGemsKey, std::clamp(gems, 0, maxGems)); }

bool PiggyBankModel::AddGems(int gems) {
    const int now = CurrentGems();
    if (gems <= 0 || now >= maxGems) return false;
    SetCurrentGems(now + gems);
    actionChange.Invoke();
    return true;
}

PiggyStatus PiggyBankModel::GetStatus() const {
    if (openLevels.empty() || LevelDataManager::Instance().OpenLevelsCount() <= openLevels.front())
        return PiggyStatus::NotReady;
    const int gems = CurrentGems();
    if (gems >= maxGems) return PiggyStatus::Full;
    if (gems > minBuyGems) return PiggyStatus::ReadyToBuy;
    if (gems > 0) return PiggyStatus::CanNotBuy;
    return engine::Prefs::Get().GetInt(kSeenKey, 0) == 1 ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}
