#pragma once

// The templates of the shared reward pop-ups, the toasts and the purchase confirmation.
class RewardPanelTemplates {
public:
    static void Register();
};
