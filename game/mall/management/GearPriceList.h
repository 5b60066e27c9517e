#pragma once
#include <string>
#include <vector>

// The cash prices of one gear by price position: each about 1.7 times the one before, kept to
// three significant digits and passing through a few fixed entries. The entries between two
// fixed ones follow the even ratio that joins them, each rounded to three digits and nudged
// where rounding would take a neighbour ratio out of 1.69 to 1.71.
class GearPriceList {
public:
    static constexpr double kMinRatio = 1.69;
    static constexpr double kMaxRatio = 1.71;

    struct Entry {
        int index;
        const char* text;
    };

    // The prices in display text ("8.51aa", "14.4aa", "71aa", "1.01ab"), count entries.
    static std::vector<std::string> Build(int count);
    // The fixed entries, in index order; the first is index 0, the last the final position.
    static const std::vector<Entry>& FixedEntries();
};
