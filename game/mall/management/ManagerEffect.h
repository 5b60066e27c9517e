#pragma once
#include <string>

#include "game/mall/management/ManagerDepartment.h"

class BoostManager;

// What a manager's card says its boost does: the factor (raised by its red research item where
// the roster has one) and what it speeds up, or the share it takes off upgrade prices.
class ManagerEffect {
public:
    static std::string Text(ManagerDepartment department, const BoostManager& m);
    // A number in its shortest general form, at most 7 significant digits.
    static std::string General(float value);
};
