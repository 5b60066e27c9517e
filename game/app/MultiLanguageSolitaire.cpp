/*
 * Splits the card text ids over two tables: ids below 251 read the first, 251 to 600 the second,
 * and higher ones log an error and give the shared empty text.
 */
#include "game/app/MultiLanguageSolitaire.h"

#include "engine/core/Log.h"
#include "game/app/Language.h"
#include "game/app/TextLookup.h"
#include "game/text/LanguageString1.h"
#include "game/text/SolitaireTextTable.h"

const std::string& MultiLanguageSolitaire::GetLanguageStringFromArray(int id) {
    const int language = Language::currentLanguage;
    if (id < kSecondTableFrom) {
        return TextLookup::Read(SolitaireTextTable::langStrings(), "card texts", id, 0, language);
    }
    if (id <= kLastId) {
        // The base is 250, so id 251 counts as 1.
        return TextLookup::Read(LanguageString1::langStrings(), "card texts", id, kSecondTableFrom - 1, language);
    }
    engine::Log::Error("MultiLanguageSolitaire: no card text " + std::to_string(id));
    return TextLookup::Empty();
}
