#include "game/mall/management/ResearchItem.h"

#include "engine/core/GameObject.h"
#include "game/mall/management/ResearchModel.h"
#include "game/mall/management/ResearchStars.h"

namespace {

// The arrow hints only up to the level before the last but one, as the tree always has.
constexpr int kLastArrowLevel = 8;

void Show(const engine::Ref<engine::GameObject>& view, bool shown) {
    if (engine::GameObject* go = view.Get()) go->SetActive(shown);
}

} // namespace

void ResearchItem::RefreshContent() {
    const ResearchModel& model = ResearchModel::Instance();
    level = model.GetUpgradeItemLevel(type, index);
    const int cost = model.GetUpgradeGears(type, index, level);
    Show(objMask, level == 0);
    Show(objCurrentOpen, isCurrentCanOpen);
    Show(objSelect, isSelect);
    if (ResearchStars* stars = researchStars.Get()) stars->SetLevel(level);
    const int owned = model.GetResearchGearCount(static_cast<ResearchType>(type));
    Show(objUpgradeArrow, owned >= cost && level <= kLastArrowLevel && model.CanRaise(type, index));
}
