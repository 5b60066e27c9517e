#include "game/farm/BeePack.h"

#include "engine/core/Log.h"

void BeePack::NotifyUserHaveBought(int index) {
    if (index < 0 || index >= kPackCount) {
        engine::Log::Warning("Bee pack " + std::to_string(index) + " does not exist; nothing granted");
        return;
    }
    ++boughtCounts[static_cast<size_t>(index)];
}
