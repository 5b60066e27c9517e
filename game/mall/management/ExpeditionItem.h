#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/NrbfRecord.h"
#include "engine/platform/Ticks.h"
#include "game/mall/management/ExpeditionRewardType.h"

namespace engine {
class NrbfClass;
}

// One studio project: an offer, or the project running since ticksStart on the game clock.
struct ExpeditionItem {
    static constexpr int kCommon = 0, kRare = 1, kEpic = 2;

    int type = kCommon;
    float time = 0;  // seconds
    std::vector<ExpeditionRewardType> rewardItemList;
    engine::Ticks ticksStart = -1;  // -1: not started

    // Seconds left at `now`: -1 for an offer, 0 once done. A clock set before the start reads
    // as just started, so the project neither vanishes nor finishes early.
    float GetLeftTime(engine::Ticks now) const;
    // Seconds left on the game clock; the full duration when there is no clock.
    float GetLeftTime() const;

    // A category resolved to a concrete reward; a concrete one stays as it is.
    static ExpeditionRewardType GetRandItemType(ExpeditionRewardType reward);

    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    // None when the record does not hold a project.
    static std::optional<ExpeditionItem> FromRecord(const engine::NrbfRecord& record);
};
