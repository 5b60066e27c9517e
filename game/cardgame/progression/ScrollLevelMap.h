#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/ScrollRect.h"
#include "game/cardgame/progression/LevelMapPages.h"

class LevelButtonItem;
class ViewMapController;

// The home view's level map: a path of numbered levels from 1 at the bottom to the last level,
// drawn by 52 buttons on three background pages that leapfrog each other as the player
// scrolls. It shows the player's place, scrolls to the highest open level and flies the stars
// of a freshly won level into the star chest.
class ScrollLevelMap : public engine::Component {
public:
    static constexpr int PageItemHeight = LevelMapPages::kPageHeight;
    // Below this many open levels the path starts in view and the map does not scroll to it.
    static constexpr int kScrollFromOpenLevels = 7;
    static constexpr float kCurrentLevelBelowCentre = 100;
    static constexpr float kTopMargin = 399;
    static constexpr engine::Vec2 kAvatarOffset{-5, 10};
    static constexpr const char* kStarTemplate = "StarToChest";
    static constexpr const char* kTrailTemplate = "MapEffect/StarTrial";

    std::array<engine::Ref<engine::GameObject>, LevelMapPages::kPages> transformBackgrounds;
    std::array<engine::Ref<LevelButtonItem>, LevelMapPages::kButtons> levelButtonItems;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> transformMoveLevels;
    engine::Ref<engine::GameObject> transformAvatar;
    engine::Ref<ViewMapController> viewMapController;
    engine::Ref<engine::GameObject> transformStarEndPos;
    std::array<engine::Ref<engine::GameObject>, 3> transformstarStayPos;
    int pageCurrentIndex = -1;
    // Off where the farm's widget flies the stars in the home queue's turn.
    bool flyStarsOnEnable = true;

    // Where level levelIndex + 1 stands in the scrolled content.
    engine::Vec2 GetLevelButtonPosInScrollRect(int levelIndex) const;
    void ScrollToCurrentLevel();
    void OnScrollValueChanged(engine::Vec2 value);
    // Flies `count` stars from the last won level into the star chest.
    void ShowStars(int count);
    bool IsFlyingStars() const { return flying; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* Content() const;
    void PlacePages(int p);
    engine::Coroutine FlyStars(int count);

    int scrollToken = 0;
    bool flying = false;
};
