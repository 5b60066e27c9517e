#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"
#include "game/mall/management/ResearchModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
} // namespace engine
class ResearchItem;

// The research trees: gears owned, the item views of each tree, the selected item's
// description, cost and its open or level-up button, and the lock that covers everything
// until research is bought open.
class UIResearch : public UIBasePanel {
public:
    static constexpr int kUnlockText = 53, kLevelUpText = 246, kNotEnoughText = 261;
    static constexpr float kUnlockRefreshSeconds = 1;

    // Set by the template.
    std::array<engine::Ref<engine::Text>, ResearchModel::kTreeCount> textsGearCount;
    std::vector<engine::Ref<ResearchItem>> greenItems, blueItems, redItems;
    engine::Ref<engine::GameObject> objBottomInfo, objBottomNext, objBottomButton, objLock;
    engine::Ref<engine::Image> imageBottomCircle, imageBottomRing, imageBottomContent, ImageBottomGear;
    engine::Ref<engine::Text> textBottomNextPer, textBottomContent, textBottomGearCount, textBottomButtonText,
        textLockOpenCash;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphicLock;
    engine::Ref<engine::Button> buttonLockUnlock;
    std::array<std::string, ResearchModel::kTreeCount> spriteGears, spritesBottomRing;
    std::array<engine::Color, ResearchModel::kTreeCount> colorsBottom{};
    std::vector<std::string> spritesGreenContent, spritesBlueContent, spritesRedContent;

    // Per tree, the position of the item that can be opened next; -1 when none.
    std::array<int, ResearchModel::kTreeCount> currentOpens = {-1, -1, -1};
    int selectType = -1;
    int selectIndex = -1;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void RefreshBottom();
    void RefreshLock();

    static std::string GetGreenItemContentString(int item, float percentage);
    static std::string GetBlueItemContentString(int item, float percentage);
    static std::string GetRedItemContentString(int item, float percentage);
    static std::string GetItemContentString(int tree, int item, float percentage);

    void OnButtonItemTaped(ResearchItem* item);
    void OnButtonUnselectTaped();
    void OnButtonUnlockLevelUpTaped();
    void OnButtonAddGearTaped();
    void OnButtonUnlockTaped();

private:
    std::vector<engine::Ref<ResearchItem>>& Items(int tree);
    const std::vector<std::string>& Pictures(int tree) const;
    // The unlock was bought and its animation plays; the lock goes at the next redraw.
    bool unlocking = false;
};
