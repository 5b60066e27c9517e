#pragma once
#include <memory>

#include "engine/io/NrbfRecord.h"

namespace engine {
class NrbfClass;
}

// One collectible worker as its record file holds it. Level 0 is not owned yet.
struct Worker {
    int type = 0;   // kind: 0 elevator operator, 1 clerks, 2 porters
    int color = 0;  // rarity: 0 common, 1 rare, 2 epic, 3 legendary
    int index = 0;  // within the rarity
    int level = 0;
    float times = 1.0f;
    int currentFragmentCount = 0;
    int totalFragmentCount = 0;
    bool isNew = false;

    bool IsOwned() const { return level >= 1; }

    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    static Worker FromRecord(const engine::NrbfRecord& record);
};
