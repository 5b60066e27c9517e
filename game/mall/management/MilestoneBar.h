#pragma once
#include <functional>

// The milestone bar of an upgrade panel: how far a station's shown level is from the milestone
// before it to the next one, and where the chosen number of levels would take it. A bar that is
// exactly full (the shown level is a milestone) moves on to the next segment, empty.
class MilestoneBar {
public:
    using Milestone = std::function<int(int level)>;

    float value = 0;
    float preview = 0;
    // The milestone the label names.
    int next = 0;
    bool full = false;

    // level: the stored level (shown + 1); next(level): the first milestone above it; start(level):
    // the one before that.
    static MilestoneBar At(int level, int previewSteps, const Milestone& next, const Milestone& start);
    // The bar after a full one: the segment from the milestone reached to the following one.
    static MilestoneBar After(int level, int previewSteps, const Milestone& next);

private:
    static MilestoneBar Segment(int shown, int previewSteps, int from, int to);
};
