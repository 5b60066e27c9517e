#pragma once
#include <string>

class BoostManager;

// The boost state a manager's card shows: boosting with the time left, cooling down with the
// time until ready, or ready with the boost's length; and the countdown of an unassigned
// manager, whose station no longer counts its timers.
class ManagerBoostStatus {
public:
    enum class State { Boosting, CoolingDown, Ready };

    State state = State::Ready;
    // Shown while boosting or cooling down.
    float slider = 0;
    std::string timeText;
    bool boostEnabled = false;

    // length: the seconds a boost of this manager lasts.
    static ManagerBoostStatus Of(const BoostManager& m, float length, bool assigned);
    // `seconds` of elapsed time for an unassigned manager: its cool-down runs on; a boost it
    // took off its post ends and the full cool-down starts.
    static void RunUnassigned(BoostManager& m, float seconds);
};
