#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

class ShelvesController;

// Pours the player's points into the garden, burst by burst, each burst flying from `startPos`
// to the growing slot. Points leave the balance as a burst takes off; what its landing does not
// take goes back, and bursts still in the air when the garden is hidden land at once, so no
// point is ever lost. One feeding runs at a time: points added while it runs are poured by it.
class PointFeeding : public engine::Component {
public:
    static constexpr const char* kPointTemplate = "PointPrefab";
    static constexpr const char* kLandSound = "poins_to_item";
    static constexpr float kBurstInterval = 0.08f;
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kLookAgainSeconds = 0.1f;
    static constexpr float kFinishDelay = 0.9f;
    static constexpr int kMaxBursts = 15;
    static constexpr int kPointsPerBurst = 100;

    // How a chunk of points splits into flying bursts.
    static std::vector<int> BurstPlan(int chunk);

    engine::Ref<ShelvesController> garden;
    // Where the points take off; the garden's own root when none is set.
    engine::Ref<engine::GameObject> startPos;
    // Fired once the points have run out and the last growth has been seen.
    engine::Action<> actionFinishAddPoints;

    // Starts pouring; while a feeding runs, a second start joins it.
    void StartFeeding();
    bool IsFeeding() const { return m_feeding; }
    // Points in the air, taken from the balance and not yet landed.
    int PointsInFlight() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Flight {
        std::int64_t id;
        int points;
        engine::Ref<engine::GameObject> view;
    };
    engine::Coroutine Feed();
    void Launch(int points);
    void Land(std::int64_t id);
    static void Credit(int points);

    std::vector<Flight> m_flights;
    std::int64_t m_nextFlight = 1;
    bool m_feeding = false;
    bool m_growSeen = false;
};
