/*
 * Turns a card's suit and number, or an obstacle flag, into the name of its picture. It only
 * builds strings and loads nothing.
 */
#include "game/cardgame/board/CardSprites.h"

#include "game/cardgame/board/CardModel.h"

std::string CardSprites::Face(const CardModel& model) {
    static constexpr char kSuits[] = {'s', 'h', 'c', 'd'};
    const int kind = static_cast<int>(model.cardKind);
    // The suit test also keeps the index inside kSuits: joker (4) and invalid (5) get the blank
    // face.
    if (model.number < 1 || model.number > 13 || kind < 0 || kind > 3) return kBlank;
    return std::string("card_") + kSuits[kind] + "_" + std::to_string(model.number);
}

std::string CardSprites::Top(CardTop top, int leaves) {
    switch (top) {
    case CardTop::Bandage: return "obstacle_bandage";
    case CardTop::MossGreen: return "obstacle_moss_green";
    case CardTop::MossRed: return "obstacle_moss_red";
    case CardTop::VineGreen: return "obstacle_vine_green";
    case CardTop::VineRed: return "obstacle_vine_red";
    // Counts below 1 use the one-leaf picture, so 0 gives "obstacle_leaves_1".
    case CardTop::Leaves: return "obstacle_leaves_" + std::to_string(leaves < 1 ? 1 : leaves);
    case CardTop::UpperTriangle: return "obstacle_triangle_upper";
    case CardTop::LowerTriangle: return "obstacle_triangle_lower";
    case CardTop::RemoveLetter: return "obstacle_key";
    case CardTop::RemoveLetterRed: return "obstacle_key_red";
    case CardTop::Letter: return "obstacle_letter";
    case CardTop::LetterRed: return "obstacle_letter_red";
    case CardTop::Spade: return "obstacle_suit_s";
    case CardTop::Heart: return "obstacle_suit_h";
    case CardTop::Club: return "obstacle_suit_c";
    case CardTop::Diamond: return "obstacle_suit_d";
    // The empty name is a signal: CardTemplate makes no picture for such a flag.
    default: return {};
    }
}
