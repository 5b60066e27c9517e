#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/farm/FlowerStatus.h"
#include "game/farm/GardenSlot.h"

class ShelvesModel;

// A flower slot: the flower in its growth stage, the growth played on the check's tap, and the
// endless bloom of a grown flower.
class FlowerItem : public GardenSlot {
public:
    static constexpr const char* kCheckTapedKey = "flower_check_taped";
    static constexpr float kArtworkScale = 0.65f;
    static constexpr float kSeedDrop = -27.0f;
    static constexpr float kBarHighY = 60.0f;
    static constexpr float kBarLowY = -55.0f;
    static constexpr int kLowBarFromLevel = 4;
    static constexpr float kLastGrowPause = 1.0f;
    static constexpr int kMinStandby = 5;
    static constexpr int kMaxStandby = 14;
    static constexpr std::array<float, 6> flowerGrowTimes = {0.8f, 1.033f, 1.167f, 1.13f, 1.267f, 3.733f};
    // boring, happy, standby of Flower1 to Flower7.
    static constexpr std::array<float, 21> flowerAnimationTimes = {
        8.8f, 6.133f, 3.733f, 4.4f, 3.067f, 3.067f, 4.4f, 3.067f, 3.067f, 9.133f, 4.467f,
        3.467f, 4.4f, 4.4f, 4.4f, 4.667f, 4.433f, 3.467f, 5.567f, 4.533f, 3.2f};

    ShelvesModel* shelvesModel = nullptr;
    engine::Ref<engine::GameObject> objCardGuide;
    FlowerStatus lastStatus = FlowerStatus::invalid;
    int lastLevel = -1;

    void CreatContent();
    void RefreshContent() override;
    void ChangeItemStatus(int level, FlowerStatus status);
    void OnButtonDoneTaped();

    // Stage animations: the loop of stage s ("3_"), the growth into stage s + 1 ("3_4").
    static std::string StageLoop(int stage);
    static std::string GrowthInto(int stage);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine Grow(int currentLevel);
    engine::Coroutine Bloom();
    void ShowFirstTimeHint(bool full);
};
