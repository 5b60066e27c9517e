/*
 * Reads the mall table with base 0, in the language current at the call.
 */
#include "game/app/MultiLanguage.h"

#include "game/app/Language.h"
#include "game/app/TextLookup.h"
#include "game/text/MallTextTable.h"

const std::string& MultiLanguage::GetLanguageStringById(int id) {
    return TextLookup::Read(MallTextTable::langStrings(), "mall texts", id, 0, Language::currentLanguage);
}
