/*
 * Looks up what a level's card code stands for: the flag it puts on the card, if any, and whether
 * the card takes an entry from the deck. Both queries go through InfoOf.
 */
#include "game/cardgame/board/LevelCardCode.h"

namespace {

struct CodeInfo {
    std::optional<CardTop> flag;
    bool takesEntry;
};

// Codes 0 to 18; every other code is a plain card that takes an entry.
constexpr CodeInfo kCodes[] = {
    {std::nullopt, false},               // 0 blank
    {std::nullopt, true},                // 1 plain
    {CardTop::UpperTriangle, true},      // 2
    {CardTop::LowerTriangle, false},     // 3
    {CardTop::RemoveLetter, true},       // 4
    {CardTop::Letter, true},             // 5
    {CardTop::Spade, false},             // 6 suit-fill
    {CardTop::Heart, false},             // 7
    {CardTop::Club, false},              // 8
    {CardTop::Diamond, false},           // 9
    {std::nullopt, true},                // 10 plain
    {CardTop::RemoveLetterRed, true},    // 11
    {CardTop::LetterRed, true},          // 12
    {CardTop::Bandage, true},            // 13
    {CardTop::MossGreen, true},          // 14
    {CardTop::VineGreen, true},          // 15
    {CardTop::MossRed, true},            // 16
    {CardTop::VineRed, true},            // 17
    {CardTop::Leaves, true},             // 18
};
// Counted from the table, where a row's position is its code; a row inserted in the middle would
// shift the codes after it.
constexpr int kKnownCodes = static_cast<int>(sizeof(kCodes) / sizeof(kCodes[0]));

// Code 3 gives LowerTriangle without an entry; -1 and 19 are outside the table and count as plain.
CodeInfo InfoOf(int code) { return code >= 0 && code < kKnownCodes ? kCodes[code] : CodeInfo{std::nullopt, true}; }

} // namespace

std::optional<CardTop> LevelCardCode::FlagOf(int code) { return InfoOf(code).flag; }

bool LevelCardCode::TakesDeckEntry(int code) { return InfoOf(code).takesEntry; }
