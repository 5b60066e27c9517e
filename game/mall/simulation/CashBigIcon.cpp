/*
 * Picks the big cash sprite for a cash type.
 */
#include "game/mall/simulation/CashBigIcon.h"

#include "game/mall/simulation/CashTypeSprite.h"

std::string CashBigIcon::GetCashSprite(int cash) { return CashTypeSprite::Of(kBigSprites, cash); }
