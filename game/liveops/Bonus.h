#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/liveops/BonusType.h"

namespace engine {
class Text;
}

// A prize slot of the jackpot board, with its label. Which prize it pays is its own
// `bonusType`; the label it shows is what the board passes to Init.
class Bonus : public engine::Component {
public:
    BonusType bonusType = BonusType::Null;
    engine::Ref<engine::Text> bounsText;

    // Shows the label of `label`; the table has none past the jackpot.
    void Init(BonusType label);
    // The ball reached this slot: it pays its prize, once per drop.
    void OnClick(bool isTrigger);
};
