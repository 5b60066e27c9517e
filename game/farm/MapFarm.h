#pragma once
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/MonoSingleton.h"

class ViewMapController;

// The farm's widget on the home map. So far the stars of the last won level: they are due when
// the map shows, and ShowStars collects them (the map takes no taps while they fly), then asks
// the home queue for the play panel of the next level.
class MapFarm : public MonoSingleton<MapFarm> {
public:
    static constexpr float kStarsFlySeconds = 0.8f;

    bool shouldShowStars = false;
    engine::Ref<ViewMapController> mapView;

    void ShowStars();

protected:
    void OnEnable() override;

private:
    engine::Coroutine FlyStars();
};
