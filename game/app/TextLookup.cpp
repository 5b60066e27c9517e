/*
 * Maps a text id to a row and a language to a column, checks both against the table, and only then
 * reads the cell.
 */
#include "game/app/TextLookup.h"

#include "engine/core/Log.h"
#include "game/app/Language.h"
#include "game/text/ITextTable.h"

namespace {

int ColumnOf(const ITextTable& table, std::string_view tableName, int language) {
    if (language >= 0 && language < table.ColumnCount()) return language;
    // A known language that merely lacks a column falls back to English silently; only an unknown
    // number is logged.
    if (!Language::IsLanguage(language)) {
        engine::Log::Warning("TextLookup: language " + std::to_string(language) + " is none; reading " +
                             std::string(tableName) + " in English");
    }
    return Language::kEnglish;
}

} // namespace

// Read returns a reference, so the empty text must be static to outlive the call.
const std::string& TextLookup::Empty() {
    static const std::string empty;
    return empty;
}

const std::string& TextLookup::Read(const ITextTable& table, std::string_view tableName, int id, int rowOffset,
                                    int language) {
    // Wide enough that no id can wrap round into the table.
    const long long row = static_cast<long long>(id) - rowOffset;
    const int column = ColumnOf(table, tableName, language);
    // The range test comes first, so the narrowing casts see only rows that fit an int.
    if (row < 0 || row >= table.RowCount() || !table.Contains(static_cast<int>(row), column)) {
        engine::Log::Error("TextLookup: " + std::string(tableName) + " has no text " + std::to_string(id));
        return Empty();
    }
    return table.Cell(static_cast<int>(row), column);
}
