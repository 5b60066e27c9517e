#pragma once
#include <string>

#include "game/app/UISuccessfulSolitaireType.h"
#include "game/cardgame/progression/BoosterType.h"

// What a wheel's sector pays, as the card side's reward pop-up announces it.
class WheelReward {
public:
    static constexpr int kTitleText = 224;
    static constexpr int kYouHaveGotText = 253;
    static constexpr int kFirstBoosterText = 343;

    UISuccessfulSolitaireType icon = UISuccessfulSolitaireType::Coins;
    int count = 0;
    // The card-side text naming the reward.
    int textId = 0;

    // One or more of a booster, named and pictured as that booster.
    static WheelReward Booster(BoosterType type, int count);

    // "You have got", the count and the reward's name, joined by single blanks.
    std::string Content() const;
    // Fills the reward pop-up and opens it.
    void Announce() const;
};
