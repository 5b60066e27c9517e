#pragma once
#include "engine/core/Action.h"

// The farm's shovel tool: whether it is selected, and its change notification.
class ShovelItemModel {
public:
    static bool IsChecked() { return s_checked; }
    static void SetChecked(bool checked) {
        if (checked == s_checked) return;
        s_checked = checked;
        actionCheckChanged.Invoke();
    }
    static inline engine::Action<> actionCheckChanged;

private:
    static inline bool s_checked = false;
};
