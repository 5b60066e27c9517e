#pragma once
#include <memory>

#include "engine/io/NrbfRecord.h"

namespace engine {
class NrbfClass;
}

// One card group of a chest: a number of fragments for one worker.
struct Cards {
    int count = 1;
    int type = 0;   // worker kind
    int color = 0;  // rarity
    int index = 0;  // within the rarity

    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    static Cards FromRecord(const engine::NrbfRecord& record);
};
