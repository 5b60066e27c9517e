/*
 * Keeps the pair count behind the bonus bar's fill and payouts.
 */
#include "game/cardgame/board/CoinBonusState.h"

float CoinBonusState::FillFor(int count) {
    if (count <= 0) return 0;
    static constexpr float kSteps[kPairsPerPayout] = {kMaxValue, 0.122f, 0.281f, 0.422f, 0.615f};
    return kSteps[count % kPairsPerPayout];
}

bool CoinBonusState::Add() {
    ++m_combo;
    return m_combo % kPairsPerPayout == 0;
}

int CoinBonusState::Subtract() {
    if (m_combo <= 0) return 0;
    // Tested before the decrement: going from 5 to 4 refunds, 6 to 5 does not.
    const int refund = m_combo % kPairsPerPayout == 0 ? kPayoutPoints : 0;
    --m_combo;
    return refund;
}
