#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cardgame/progression/BoosterType.h"

// A booster's picture: one child per booster, in booster order, of which only the chosen
// booster's shows.
class BoosterImages : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objItems;

    BoosterType Type() const { return type; }
    void SetType(BoosterType value);

private:
    BoosterType type = BoosterType::Turnover;
};
