#include "game/cardgame/board/ComboState.h"

void ComboState::Reset() {
    m_last = MatchColor::RedBlack;
    m_comboIndex = 0;
    m_steps.clear();
}

ComboBannerChange ComboState::Show(MatchColor c, int count, int status, bool hideShow) {
    ComboBannerChange change;
    if (c == MatchColor::RedRed)
        change.redCount = count;
    else
        change.blackCount = count;
    // Through the hide-and-show animation the variant switches at its cue, not at once.
    if (!hideShow) change.variant = c == MatchColor::RedRed ? ComboBannerChange::Variant::Red
                                                            : ComboBannerChange::Variant::Black;
    change.status = status;
    change.hideShow = hideShow;
    return change;
}

ComboBannerChange ComboState::Extend(MatchColor c) {
    ++m_comboIndex;
    ComboBannerChange change = Show(c, m_comboIndex, kSecond, false);
    if (m_comboIndex != 2) {
        change.status.reset();
        change.shake = true;
    }
    return change;
}

ComboBannerChange ComboState::Check(MatchColor c) {
    m_steps.push_back({m_last, m_comboIndex});
    ComboBannerChange change;
    if (c == MatchColor::RedBlack) {
        // A mixed pair ends any run; the banner goes out unless it showed nothing.
        if (m_last != MatchColor::RedBlack) change.status = kOut;
        m_comboIndex = 0;
    } else if (m_last == c) {
        change = Extend(c);
    } else {
        m_comboIndex = 1;
        const bool switching = m_last != MatchColor::RedBlack;
        change = Show(c, 1, switching ? kSwitched : kFirst, switching);
    }
    m_last = c;
    return change;
}

ComboBannerChange ComboState::Pop() {
    if (m_steps.empty()) return {};
    const Step s = m_steps.back();
    m_steps.pop_back();
    m_last = s.last;
    m_comboIndex = s.comboIndex;
    if (s.last == MatchColor::RedBlack) {
        ComboBannerChange change;
        change.status = kOut;
        return change;
    }
    ComboBannerChange change = Show(s.last, s.comboIndex, kSwitched, true);
    // Stepping back shows the restored colour at once and still plays the hide-and-show.
    change.variant = s.last == MatchColor::RedRed ? ComboBannerChange::Variant::Red : ComboBannerChange::Variant::Black;
    return change;
}
