#pragma once
#include <array>

#include "engine/core/Action.h"
#include "engine/core/Subscription.h"
#include "game/app/BaseSingleton.h"

// The up-to-the-sky ladder. Reaching one of its trigger levels as the highest open level starts
// a 60-hour window with the ladder at step 0; the event itself is switched off, so nothing
// ever climbs a step, no level result counts and no queue opens its panel.
class UpToTheSkyModel : public BaseSingleton<UpToTheSkyModel> {
public:
    static constexpr const char* kIndexKey = "up_to_sky_index";
    static constexpr const char* kStartTimeKey = "up_to_sky_start_time";
    static constexpr const char* kHasPopUpKeyPrefix = "up_to_sky_has_popup";
    static constexpr std::array<int, 6> validLevels = {521, 556, 610, 670, 750, 830};
    static constexpr int validTime = 216000;

    // A window started.
    static inline engine::Action<> actioStatusChanged;

    UpToTheSkyModel();

    bool IsValid() const { return false; }
    int Index();
    void SetIndex(int value);
    // Seconds left of the running window on the game clock; 0 with none running or once it is
    // over, -1 when its start lies ahead of the clock.
    int GetLeftTime() const;
    // Starts a window when the highest open level is a trigger level not used before and no
    // window is running.
    void CheckNewValid();
    void NotifyLevelPass(bool isPass) const;

private:
    int index = -1;
    engine::Subscription m_openLevelChanged;
};
