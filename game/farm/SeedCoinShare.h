#pragma once
#include "game/app/BigNum.h"

// One flying coin's share of collected seeds. It is paid when the coin lands, or, should the
// flight end before that (its anchor went away), when the flight is dropped: a share is paid
// exactly once either way.
class SeedCoinShare {
public:
    explicit SeedCoinShare(BigNum amount) : m_amount(amount) {}
    SeedCoinShare(const SeedCoinShare&) = delete;
    SeedCoinShare& operator=(const SeedCoinShare&) = delete;
    ~SeedCoinShare() { Pay(); }

    // Adds the share to the current mall's cash, the first time only.
    void Pay();

private:
    BigNum m_amount;
    bool m_paid = false;
};
