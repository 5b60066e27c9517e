#pragma once

// The state of a store's disco gauge: hearts from the clerks' gifts fill it from empty (0.2)
// to full (0.88); a disco, free when full or else bought for 50 coins, drains it back in
// about 10.5 s. Nothing is stored: a new store starts empty.
class DiscoGauge {
public:
    static constexpr float kEmpty = 0.2f;
    static constexpr float kFull = 0.88f;
    static constexpr float kPerGift = 0.07f;
    static constexpr float kDrainPerSecond = 0.065f;
    static constexpr int kPrice = 50;

    float value() const { return m_value; }
    bool isDiscoing() const { return m_discoing; }
    bool IsFree() const { return m_value >= kFull; }
    // A clerk offers a gift only while no disco runs and the gauge is not past full.
    bool TakesGifts() const { return !m_discoing && m_value <= kFull; }

    // The level one gift would fill to; the view tweens there. Nothing while a disco runs.
    float GiftTarget() const;
    void SetValue(float value);
    // Starts a disco when none runs; a paid one first fills the gauge. False when one runs.
    bool Start();
    // One frame of a running disco; true when it ended in this frame.
    bool Drain(float seconds);
    // The handle's look: 0 low (below 0.3), 1 middle (below 0.55), 2 high.
    int HandleSprite() const;

private:
    float m_value = kEmpty;
    bool m_discoing = false;
};
