#pragma once
#include <string>

// The prestige offer of one mall. So far the mall it offers and its title.
class UIPrestige {
public:
    static inline int cashType = 0;
    static inline int building = 0;

    // The mall's name, its cash type for ice and fire malls, and "Prestige".
    static std::string GetTitleString(int cashType, int building);
};
