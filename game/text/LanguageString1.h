#pragma once
#include "game/text/ITextTable.h"
#include "game/text/TextGrid.h"

// The card side's texts with ids 251 to 433, in all 27 languages: row r
// holds id r + 250.
class LanguageString1 {
public:
    static constexpr int kRows = 184;
    static constexpr int kColumns = 28;
    static constexpr int kFirstId = 251;

    // Built on first use and never changed afterwards.
    static const ITextTable& langStrings();

    // A grid of its own, filled as the first use fills the shared one.
    static TextGrid Build();
};
