/*
 * Shows the child whose index equals the booster's number; with no such index, all are hidden.
 */
#include "game/cardgame/progression/BoosterImages.h"

void BoosterImages::SetType(BoosterType value) {
    type = value;
    const int shown = static_cast<int>(value);
    for (size_t i = 0; i < objItems.size(); ++i)
        if (engine::GameObject* image = objItems[i].Get()) image->SetActive(static_cast<int>(i) == shown);
}
