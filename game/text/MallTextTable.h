#pragma once
#include "game/text/ITextTable.h"
#include "game/text/TextGrid.h"

// The mall game's texts: ids 1 to 347 in the sixteen languages "en" to "fa".
class MallTextTable {
public:
    static constexpr int kRows = 348;
    static constexpr int kColumns = 17;

    // Built on first use and never changed afterwards.
    static const ITextTable& langStrings();

    // A grid of its own, filled as the first use fills the shared one.
    static TextGrid Build();
};
