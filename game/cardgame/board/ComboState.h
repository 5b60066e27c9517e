#pragma once
#include <vector>

#include "game/cardgame/board/ComboBannerChange.h"
#include "game/cardgame/board/MatchColor.h"

// The combo banner's rule: how many scored pairs of one colour came in a row, with one undo
// entry per step. The banner view only applies the changes it hands back.
class ComboState {
public:
    // Status values of the banner animator.
    static constexpr int kHidden = -2;
    static constexpr int kOut = -1;
    static constexpr int kFirst = 0;
    static constexpr int kSwitched = 1;
    static constexpr int kSecond = 2;

    void Reset();
    // One scored pair of colour `c`.
    ComboBannerChange Check(MatchColor c);
    // Takes the last step back; nothing when no step is recorded.
    ComboBannerChange Pop();

    int comboIndex() const { return m_comboIndex; }
    MatchColor lastMatchColor() const { return m_last; }
    bool CanPop() const { return !m_steps.empty(); }

private:
    struct Step {
        MatchColor last;
        int comboIndex;
    };
    // A run of `c` carried on by one pair (`c` is RedRed or BlackBlack).
    ComboBannerChange Extend(MatchColor c);
    // The banner shows `c` at `count` (hideShow: through the hide-and-show animation).
    static ComboBannerChange Show(MatchColor c, int count, int status, bool hideShow);

    MatchColor m_last = MatchColor::RedBlack;
    int m_comboIndex = 0;
    std::vector<Step> m_steps;
};
