#pragma once
#include <memory>
#include <optional>

#include "game/app/BigNum.h"
#include "game/mall/management/ManagerDepartment.h"

class BoostManager;

// Selling an unassigned manager back for a share of its hiring cash. Only a sale that removes
// that very manager from its roster pays, so a second tap, a video that reports back after the
// manager went for half, or a dialog left over from another roster pays nothing.
class ManagerSale {
public:
    static constexpr float kHalf = 0.5f;
    static constexpr float kWhole = 1.0f;

    // The amount paid into the current wallet, or nothing when nothing was sold.
    static std::optional<BigNum> Sell(ManagerDepartment department, const std::shared_ptr<BoostManager>& bm,
                                      float share);
};
