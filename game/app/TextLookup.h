#pragma once
#include <string>
#include <string_view>

class ITextTable;

// Reads one text of a text table by id in a language, never outside the table.
class TextLookup {
public:
    // The cell of `id` (row id - rowOffset) in the column of `language`.
    // A language the table has no column for reads the English column; an id
    // without a row gives "" and a log line.
    static const std::string& Read(const ITextTable& table, std::string_view tableName, int id, int rowOffset,
                                   int language);

    static const std::string& Empty();
};
