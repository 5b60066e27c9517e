#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
} // namespace engine
class OnlyOneGuide;

// The star chest on the map: its stars out of twenty with a filling bar, and once it is full
// the open button with the tutorial arrow until the first star chest is opened.
class StarChestItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "StarChestItem";
    static constexpr const char* kChestEffect = "ChestEffect";
    static constexpr const char* kStarEffect = "StarEffect";
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kEffectSeconds = 1.5f;

    engine::Ref<engine::Text> textCurrentMaxStars;
    engine::Ref<engine::Image> ImageProgress;
    engine::Ref<engine::GameObject> objOpen;
    engine::Ref<engine::SkeletonAnimation> saChest;
    engine::Ref<engine::GameObject> transformStar;
    engine::Ref<OnlyOneGuide> onlyOneGuide;

    void RefreshContent();
    void StarCountChanged();
    void OnButtonChestInfoTaped();
    void OnButtonChestOpenTaped();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayEffect(const char* templ, engine::GameObject* parent);

    int m_chestToken = 0;
    int m_starToken = 0;
};
