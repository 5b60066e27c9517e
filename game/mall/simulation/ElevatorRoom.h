#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"
#include "game/app/MonoSingleton.h"

namespace engine {
class Animator;
class SkeletonAnimation;
class Text;
} // namespace engine

class ElevatorController;

// The elevator car: its content, the trip loop past the open floors and back to the pile, the
// tap that starts a trip while no manager runs the car, and the two flags (one for all malls)
// that open the room and show the elevator's upgrade button.
class ElevatorRoom : public MonoSingleton<ElevatorRoom> {
public:
    static constexpr const char* kRoomOpenKey = "elevator_room_open";
    static constexpr const char* kLevelUpShowKey = "elevator_level_up_show";

    bool doCollect = false;
    bool hasInit = false;
    engine::Ref<ElevatorController> elevatorController;
    engine::Ref<engine::Text> textCash;
    engine::Ref<engine::GameObject> goUpgrade;
    engine::Ref<engine::GameObject> goElevatorCash;
    engine::Ref<engine::GameObject> elevatorCashTransform;
    engine::Ref<engine::Animator> animatorMoney;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    // The car's body, which moves along the shaft.
    engine::Ref<engine::GameObject> car;

    bool IsAutoCollect() const { return isAutoCollect; }
    void SetIsAutoCollect(bool on) { isAutoCollect = on; }

    std::string GetPrefsAddString() const;
    std::string GetCash() const;
    void SetCash(const std::string& money);
    // The content changed by an amount and stored in display form; below 0 is refused.
    bool ChangeCash(const BigNum& changeAmout);

    static bool IsRoomOpen();
    // Stores the flag and shows the room of the running mall, if any.
    static void SetRoomOpen();
    static bool IsLevelUpShow();
    static void SetLevelUpShow();

    void RefreshElevatorOpertor();
    void OnButtonDoCollectTaped();
    // The trip loop runs (a trip or the wait for one).
    bool TripLoopRunning() const { return m_loop != 0; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine WaitOtherDataReady();
    engine::Coroutine TripLoop();
    engine::Coroutine Trip();
    engine::Coroutine Stay(float height, float stay, bool send);
    void MoveCar(float y, float seconds);
    void ShowContent();
    void ToRest();
    void Open();
    std::string CashKey() const;

    bool isAutoCollect = false;
    int64_t m_loop = 0;
};
