#pragma once
#include <string>

#include "game/cardgame/board/CardTop.h"

class CardModel;

// Sprite names of the card's pictures (painted in game/art).
class CardSprites {
public:
    static constexpr const char* kBack = "card_back";
    static constexpr const char* kJoker = "card_joker";
    static constexpr const char* kTurnover = "card_turnover";
    static constexpr const char* kBlank = "card_blank";
    static constexpr const char* kSelect = "card_select";
    static constexpr const char* kGlow = "card_glow";
    static constexpr const char* kShadow = "card_shadow";

    // "card_h_7" for the seven of hearts; the blank face for a card without number or suit.
    static std::string Face(const CardModel& model);
    // "obstacle_bandage", "obstacle_leaves_2" ...; empty for flags nothing sets.
    static std::string Top(CardTop top, int leaves = 0);
};
