/*
 * Serves the mall's texts from one grid that the first call builds and later calls share.
 */
#include "game/text/MallTextTable.h"

#include "game/text/TextGrid.h"

namespace {

TextGrid Build() {
    TextGrid grid(MallTextTable::kRows, MallTextTable::kColumns, 1);
    // Sixteen texts fill columns 1 to 16 exactly; a seventeenth would make SetTexts refuse the
    // row.
    grid.SetTexts(1, {"Languages", "Idiomas", "línguas", "اللغات", "Les langues", "言語", "Sprachen", "언어",
                      "बोली", "語言", "Языки", "Diller", "Ngôn ngữ", "زبانیں", "Мови", "زبان ها"});
    // The loading screen's label and its six tips.
    grid.SetTexts(89, {"Loading"});
    // Ids 90 to 92 get no text here, so their cells stay empty.
    grid.SetTexts(93, {"Did you know that you can change the language in the setting menu?"});
    grid.SetTexts(94, {"Go for Prestige. It resets your mall, but it worth it!"});
    grid.SetTexts(95, {"Do you want to help us? Rate our game!"});
    grid.SetTexts(96, {"Need help? Please send us e-mail"});
    grid.SetTexts(97, {"You can upgrade your warehouse and elevator up to 2400"});
    grid.SetTexts(98, {"Upgrading elevators and warehouses as well is the key to success"});
    // Id 347 is the last of the 348 rows, row 0 being the header.
    grid.SetTexts(347, {"Duration"});
    return grid;
}

} // namespace

const ITextTable& MallTextTable::langStrings() {
    static const TextGrid grid = Build();
    return grid;
}
