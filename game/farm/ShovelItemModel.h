#pragma once
#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/farm/StoredCount.h"

// The farm's shovels, and the shovel mode of the home map that the shovel button switches
// (never spending a shovel). The mode lives only in memory and starts off.
class ShovelItemModel : public BaseSingleton<ShovelItemModel> {
public:
    static constexpr const char* kKey = "shovel_count";

    int Count() { return m_count.Read(); }
    void SetCount(int value) { m_count.Write(value, actionCountChanged); }
    engine::Action<> actionCountChanged;

    bool isChecked = false;
    static bool IsChecked() { return Instance().isChecked; }
    // Announces every write, also one that leaves the mode as it was: a widget hiding says
    // the mode is off whatever it was.
    static void SetChecked(bool checked) {
        Instance().isChecked = checked;
        actionCheckChanged.Invoke();
    }
    // Static so that views can follow the mode before anything has touched the model.
    static inline engine::Action<> actionCheckChanged;

private:
    StoredCount m_count{kKey};
};
