#pragma once

// The small templates the stations create as they run: the six manager figures
// ("UIPanel/sgManager1" to 6), the cleaning show ("CleanFloor"), its fireworks
// ("UIPanel/PassFireworks"), the first mall's floor decorations ("Background/animation_floor1"
// to 5) and the store's level-up and no-cash labels.
class MallFigures {
public:
    static constexpr const char* kLevelUpLabel = "UIPanel/StoreLevelUpLabel";
    static constexpr const char* kNoCashLabel = "UIPanel/StoreNoCashLabel";
    static void Register();
};
