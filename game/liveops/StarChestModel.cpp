#include "game/liveops/StarChestModel.h"

#include "engine/io/Prefs.h"

int StarChestModel::StarCount() const { return engine::Prefs::Get().GetInt(kStarCountKey, 0); }

void StarChestModel::AddOneStar() {
    if (StarCount() < kMaxStars) engine::Prefs::Get().SetInt(kStarCountKey, StarCount() + 1);
    actionStarChanged();
}
