/*
 * Holds one process-wide table of layer names and finds a name's position in it. Replacing or
 * resetting the table also clears the set of names already warned about and raises the revision,
 * which tells callers that their cached indices are out of date.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct LayerState {
    std::vector<std::string> table = SortingLayers::DefaultTable();
    // The transparent comparator lets find take a string_view without building a string.
    std::set<std::string, std::less<>> warned;
    int revision = 1;
};

LayerState& State() {
    static LayerState s;
    return s;
}

} // namespace

const std::vector<std::string>& SortingLayers::DefaultTable() {
    static const std::vector<std::string> kTable = {"Default", "Background", "SolitaireMatch", "BottomUI",
                                                    "UI",      "Guide",      "Tip",            "Top"};
    return kTable;
}

void SortingLayers::SetTable(std::vector<std::string> names) {
    // IndexOf falls back to the position of "Default", so the table must contain it.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    LayerState& s = State();
    s.table = std::move(names);
    // A name missing from the new table is reported again, even if it was reported before.
    s.warned.clear();
    ++s.revision;
}

const std::vector<std::string>& SortingLayers::Table() { return State().table; }

int SortingLayers::IndexOf(std::string_view name) {
    LayerState& s = State();
    for (size_t i = 0; i < s.table.size(); ++i)
        if (s.table[i] == name) return static_cast<int>(i);
    if (s.warned.find(name) == s.warned.end()) {
        s.warned.emplace(name);
        Log::Warning("SortingLayers: unknown sorting layer '" + std::string(name) + "', drawn as Default");
    }
    const auto def = std::find(s.table.begin(), s.table.end(), "Default");
    // A linear search is needed as a custom table may hold "Default" at any position.
    return static_cast<int>(def - s.table.begin());
}

bool SortingLayers::Has(std::string_view name) {
    const auto& t = State().table;
    return std::find(t.begin(), t.end(), name) != t.end();
}

int SortingLayers::Revision() { return State().revision; }

void SortingLayers::Reset() {
    LayerState& s = State();
    s.table = DefaultTable();
    s.warned.clear();
    ++s.revision;
}

} // namespace engine
