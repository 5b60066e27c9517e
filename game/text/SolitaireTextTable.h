#pragma once
#include "game/text/ITextTable.h"
#include "game/text/TextGrid.h"

// The card side's texts with ids 1 to 250, in all 27 languages.
class SolitaireTextTable {
public:
    static constexpr int kRows = 251;
    static constexpr int kColumns = 28;
    static constexpr int kLastId = 250;

    // Built on first use and never changed afterwards.
    static const ITextTable& langStrings();

    // A grid of its own, filled as the first use fills the shared one.
    static TextGrid Build();
};
