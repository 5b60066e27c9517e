#pragma once
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/farm/AnimalStatus.h"
#include "game/farm/GardenSlot.h"

// An animal slot: a covered pen until its step is full, then the animal waiting for the tap,
// its growth, and the grown animal idling.
class ShelfItem : public GardenSlot {
public:
    static constexpr float kArtworkScale = 0.9f;
    static constexpr float kChickenDrop = -91.5f;
    static constexpr float kGrowSeconds = 0.9f;

    engine::Ref<engine::GameObject> objNotReady;
    AnimalStatus lastStatus = AnimalStatus::invalid;

    void CreatContent();
    void RefreshContent() override;
    void ChangeItemStatus(AnimalStatus status);
    void OnButtonDoneTaped();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine Grow();
};
