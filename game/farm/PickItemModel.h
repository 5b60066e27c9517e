#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/farm/StoredCount.h"

// The farm's picks: only ever granted, shown by their counter.
class PickItemModel : public BaseSingleton<PickItemModel> {
public:
    static constexpr const char* kKey = "pick_count";

    int Count() { return m_count.Read(); }
    void SetCount(int value) { m_count.Write(value, actionChanged); }
    engine::Action<> actionChanged;

private:
    StoredCount m_count{kKey};
};
