#pragma once

// The coin bonus bar's rule: pairs taken in a row without a stock draw; every fifth one fills
// the bar and pays six pieces of 6 points into the level's score. The bar view only tweens
// the fill it hands back and runs the payout.
class CoinBonusState {
public:
    static constexpr float kMaxValue = 0.85f; // fill of a full bar
    static constexpr int kPairsPerPayout = 5;
    static constexpr int kPieces = 6;
    static constexpr int kPiecePoints = 6;
    static constexpr int kPayoutPoints = kPieces * kPiecePoints;

    // Fill of the bar after `count` pairs in a row.
    static float FillFor(int count);

    void Reset() { m_combo = 0; }
    // One more pair; true when it fills the bar and the payout is due.
    bool Add();
    // A stock draw breaks the run.
    void Clear() { m_combo = 0; }
    // An undone pair; the points to take back off the score (the payout it made, if any).
    int Subtract();

    int combo() const { return m_combo; }
    float Fill() const { return FillFor(m_combo); }

private:
    int m_combo = 0;
};
