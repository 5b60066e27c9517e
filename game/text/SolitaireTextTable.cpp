/*
 * Serves one grid of texts, built by the first call and shared by later ones; id 250 fills row
 * 250, the last.
 */
#include "game/text/SolitaireTextTable.h"

#include "game/text/TextGrid.h"

namespace {

TextGrid Build() {
    TextGrid grid(SolitaireTextTable::kRows, SolitaireTextTable::kColumns, 1);
    grid.SetTexts(1, {"Play Game"});
    grid.SetTexts(88, {"Player"});
    grid.SetTexts(250, {"Watch an ad for double points"});
    return grid;
}

} // namespace

const ITextTable& SolitaireTextTable::langStrings() {
    static const TextGrid grid = Build();
    return grid;
}
