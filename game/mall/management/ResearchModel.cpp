#include "game/mall/management/ResearchModel.h"

#include <string>

#include "engine/io/Prefs.h"

int ResearchModel::GetUpgradeItemLevel(int tree, int item) const {
    return engine::Prefs::Get().GetInt("research_item_level_" + std::to_string(tree) + "_" + std::to_string(item), 0);
}

float ResearchModel::GetUpgradePercentage(int, int, int) const { return 0.0f; }
