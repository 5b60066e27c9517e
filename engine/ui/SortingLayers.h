#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers by name, drawn in table order (first is at the back).
// Within a layer, canvases draw by sortingOrder, then in tree order.
class SortingLayers {
public:
    // The built-in table: Default, Background, SolitaireMatch, BottomUI, UI,
    // Guide, Tip, Top.
    static const std::vector<std::string>& DefaultTable();

    // Replaces the table; "Default" is kept first if the list lacks it.
    static void SetTable(std::vector<std::string> names);
    static const std::vector<std::string>& Table();

    // Position of the layer in the table; an unknown name is logged once and
    // sorts as "Default".
    static int IndexOf(std::string_view name);
    static bool Has(std::string_view name);

    // Changes whenever the table does, so callers may cache indices.
    static int Revision();

    static void Reset();
};

} // namespace engine
