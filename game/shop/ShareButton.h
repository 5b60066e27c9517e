#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// The share button: at a few levels, sharing the game pays a handful of gems, once per level.
class ShareButton : public engine::Component {
public:
    static constexpr const char* kRewardKeyPrefix = "share_reward_";
    static constexpr int GemsCount = 10;
    static constexpr std::array<int, 8> showLevels{1, 10, 21, 35, 47, 62, 88, 105};

    bool shouldShowGems = false;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Image> imageType;

    void RefreshContent();
    void OnButtonShareTaped();

    // The current level pays for a share and has not paid yet.
    static bool RewardDue(int level);

protected:
    void OnEnable() override;
};
