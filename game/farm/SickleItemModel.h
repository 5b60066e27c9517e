#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/farm/StoredCount.h"

// The farm's sickles: granted by packs and the idle seeds, spent one per harvest.
class SickleItemModel : public BaseSingleton<SickleItemModel> {
public:
    static constexpr const char* kKey = "Sickle_count";

    int Count() { return m_count.Read(); }
    void SetCount(int value) { m_count.Write(value, actionChanged); }
    engine::Action<> actionChanged;

private:
    StoredCount m_count{kKey};
};
