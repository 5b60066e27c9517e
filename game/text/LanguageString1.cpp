/*
 * Serves one grid of texts, built by the first call and shared by later ones; id 433 lands in row
 * 183, the last.
 */
#include "game/text/LanguageString1.h"

#include "game/text/TextGrid.h"

namespace {

TextGrid Build() {
    TextGrid grid(LanguageString1::kRows, LanguageString1::kColumns, LanguageString1::kFirstId);
    grid.SetTexts(251, {"Watch Ad"});
    grid.SetTexts(375, {"Loading"});
    grid.SetTexts(433, {"10 coins"});
    return grid;
}

} // namespace

const ITextTable& LanguageString1::langStrings() {
    static const TextGrid grid = Build();
    return grid;
}
