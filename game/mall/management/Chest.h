#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/NrbfRecord.h"
#include "game/mall/management/Cards.h"

namespace engine {
class NrbfClass;
}

// One unopened mall chest: its kind and the card groups it will grant.
struct Chest {
    int type = 0;
    std::vector<Cards> ListCards;

    int TotalCards() const;

    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    // None when the record holds no card list.
    static std::optional<Chest> FromRecord(const engine::NrbfRecord& record);
};
