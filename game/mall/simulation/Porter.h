#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"

namespace engine {
class SkeletonAnimation;
class Text;
} // namespace engine

class CashToStatusBarController;
class ElevatorController;
class WarehouseController;

// One warehouse porter: walks to the elevator's pile, takes a load, walks back and pays it in
// through its label; while no manager runs the warehouse it waits for a collect tap each trip.
class Porter : public engine::Component {
public:
    static constexpr std::array<const char*, 3> cashSuffix = {"", "_ice", "_fire"};
    static constexpr float kWalkDistance = 10.0f;
    static constexpr float kSlowestSpeed = 0.01f;

    int index = 0;
    bool doCollect = false;
    int status = 0;
    int animatorIndex = 1;
    // Where the porter stands at the warehouse and at the pile, along its parent's x.
    float homeX = 0;
    float pileX = 0;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Text> textCash;
    engine::Ref<engine::GameObject> gameObjectCash;
    engine::Ref<ElevatorController> elevatorController;
    engine::Ref<WarehouseController> warehouseController;
    engine::Ref<CashToStatusBarController> cashToStatusBarController;

    bool IsWorking() const { return isWorking; }
    void SetIsWorking(bool on);
    bool IsAutoCollect() const { return isAutoCollect; }
    void SetIsAutoCollect(bool on) { isAutoCollect = on; }
    void RefreshWorker();
    // Starts the work loop unless it runs already.
    void StartWorking();
    bool Running() const { return m_running; }
    void onCollectTaped();

    // Seconds of one walk at a walking speed, read as its display text (the precision shown).
    static float WalkTime(float displayedSpeed);

protected:
    void Start() override;
    void OnDisable() override { m_running = false; }

private:
    engine::Coroutine Work();
    void Play(const std::string& animation, bool loop, float timeScale);
    std::string Skin(const char* name) const { return name + std::to_string(animatorIndex); }
    void ShowCarried(bool on);
    void WalkTo(float x, float seconds);

    bool isWorking = false;
    bool isAutoCollect = false;
    bool m_running = false;
};
