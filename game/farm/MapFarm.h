#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/MonoSingleton.h"

class ViewMapController;

// The farm's widget on the home map: the stars of a freshly won level fly from the map into
// the star chest, while the map takes no taps, and then the home queue offers the next level.
class MapFarm : public MonoSingleton<MapFarm> {
public:
    static constexpr const char* kStarTemplate = "StarToChest";
    static constexpr const char* kTrailTemplate = "MapEffect/StarTrial";
    static constexpr int kMaxStars = 3;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kStarGap = 0.25f;
    static constexpr float kPause = 0.3f;
    static constexpr float kDipSeconds = 0.2f;
    static constexpr float kDipDepth = 20;
    static constexpr float kDiveDelay = 0.1f;
    static constexpr float kDiveSeconds = 0.5f;
    static constexpr float kDiveScale = 0.3f;
    static constexpr float kStarLife = 0.7f;
    static constexpr float kTrailLife = 0.8f;
    static constexpr float kEndPause = 1.0f;

    engine::Ref<ViewMapController> viewMapController;
    // A fly-in is due; the home queue starts it in its turn.
    bool shouldShowStars = false;
    engine::Ref<engine::GameObject> transformStarStartPos;
    engine::Ref<engine::GameObject> transformStarEndPos;
    std::array<engine::Ref<engine::GameObject>, kMaxStars> transformstarStayPos;

    // The stars of the last newly won level go into the star chest and the level is marked as
    // collected, both at once, so that no star is lost or paid twice whatever happens to the
    // flight; the count of stars paid. Whoever flies them only animates them.
    static int CollectLastWonLevelStars();
    // Pays the due stars and starts their flight.
    void ShowStars();
    bool IsFlying() const { return m_flying; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine FlyStars(int count);
    engine::GameObject* Spawn(const char* templ, engine::GameObject* parent);
    void Dip(engine::GameObject* star, int i);

    std::vector<engine::Ref<engine::GameObject>> m_shown;
    bool m_flying = false;
};
