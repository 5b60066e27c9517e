#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Text;
} // namespace engine

// The level chest on the map: the level where the next chest waits, and at a tenth level whose
// chest is still closed the open button.
class LevelChestItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "LevelChestItem";
    static constexpr int kLevelTextId = 59;

    engine::Ref<engine::Text> textTargetLevel;
    engine::Ref<engine::GameObject> objOpen;
    engine::Ref<engine::SkeletonAnimation> saChest;

    // The current level's chest may be opened now.
    static bool IsOpenable();

    void RefreshContent();
    void OnButtonChestInfoTaped();
    void OnButtonChestOpenTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int m_openedToken = 0;
};
