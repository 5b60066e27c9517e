/*
 * Turns level numbers into fractions of a bar: At and After choose the ends of the segment and
 * Segment does the arithmetic.
 */
#include "game/mall/management/MilestoneBar.h"

MilestoneBar MilestoneBar::Segment(int shown, int previewSteps, int from, int to) {
    MilestoneBar bar;
    bar.next = to;
    if (to <= from) {
        // Past the last milestone there is no segment left: the bar stays full.
        bar.value = bar.preview = 1;
        bar.full = true;
        return bar;
    }
    const float length = static_cast<float>(to - from);
    // Between 10 and 25 a shown level of 16 gives 6 / 15 = 0.4, and 3 preview steps give 0.6. The
    // preview is not capped: 12 steps give 1.2.
    bar.value = static_cast<float>(shown - from) / length;
    bar.preview = static_cast<float>(shown + previewSteps - from) / length;
    bar.full = shown == to;
    return bar;
}

MilestoneBar MilestoneBar::At(int level, int previewSteps, const Milestone& next, const Milestone& start) {
    // Stored levels start one lower than shown ones: 9 is shown as 10.
    return Segment(level + 1, previewSteps, start(level), next(level));
}

MilestoneBar MilestoneBar::After(int level, int previewSteps, const Milestone& next) {
    const int shown = level + 1;
    MilestoneBar bar = Segment(shown, previewSteps, shown, next(level + 1));
    // Segment reports a full bar when no milestone follows; clearing the flag leaves value at 1
    // but no longer marks a milestone just reached.
    bar.full = false;
    return bar;
}
