#pragma once
#include <string>

#include "game/app/BigNum.h"

// The price of a station's next manager: the managers price table's row for the roster's hire
// counter, less red research item 2's discount, in display form (shown and paid as shown).
// Past the table's last row every further hire costs the last rows' ratio more.
class ManagerHirePrice {
public:
    static constexpr int kDiscountItem = 2;

    // The table's amount for a hire counter, before the discount.
    static BigNum TableCash(int counter);
    static std::string Price(int counter);
};
