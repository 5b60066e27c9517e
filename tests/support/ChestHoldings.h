#pragma once
// Where the fragments the mall chests bring are: with a worker or still in a chest. An opening
// moves them from one to the other, so their sum never changes.
#include <optional>
#include <vector>

#include "game/mall/management/ChestModel.h"
#include "game/mall/management/CollectibleModel.h"

namespace qvtest {

inline int CardsInChests() {
    int cards = 0;
    for (int k = 0; k < kChestTypeCount; ++k)
        for (const Chest& c : ChestModel::Instance().GetChestList(static_cast<ChestType>(k)).value_or(std::vector<Chest>{}))
            cards += c.TotalCards();
    return cards;
}

// Every fragment a worker has taken: those spent on its levels and those collected since.
inline int FragmentsWithWorkers() {
    int fragments = 0;
    for (int type = 0; type < CollectibleModel::kKinds; ++type)
        for (int slot = 0; slot < CollectibleModel::kSlots; ++slot) {
            const std::optional<Worker> w = CollectibleModel::GetWorkerAt(type, slot);
            if (!w) continue;
            fragments += w->currentFragmentCount;
            for (int l = 0; l < w->level; ++l) fragments += CollectibleModel::workerLevelUpFragments[w->color][l];
        }
    return fragments;
}

} // namespace qvtest
