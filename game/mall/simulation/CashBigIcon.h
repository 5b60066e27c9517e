/*
 * Gives CashIcon a second set of pictures while keeping its event handling.
 */
#pragma once
#include "game/mall/simulation/CashIcon.h"

// The big cash picture of the current cash type.
class CashBigIcon : public CashIcon {
public:
    static constexpr std::array<const char*, 3> kBigSprites = {"Images/game/img_big_cash", "Images/game/img_big_cash_blue",
                                                               "Images/game/img_big_cash_red"};
    static std::string GetCashSprite(int cash);

protected:
    // The static GetCashSprite only hides the base one; this override makes the inherited Refresh
    // use it.
    std::string SpriteOf(int cash) const override { return GetCashSprite(cash); }
};
