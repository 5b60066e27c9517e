#pragma once
#include "game/app/UIBasePanel.h"

// The one-time gift of three jokers that comes with the rate-us request: given as the panel
// opens, whether or not the player then rates.
class UIBoosterReceived : public UIBasePanel {
public:
    static constexpr const char* kGivenKey = "boooster_rate";
    static constexpr int kOpenLevels = 33;
    static constexpr int kGift = 3;

    static bool IsValid();

    void OnEnter() override;
    void OnButtonRateTaped();
};
