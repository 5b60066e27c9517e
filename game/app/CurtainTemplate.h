#pragma once

// The curtain "SceneChange" drawn over every view and panel: a full-screen
// cover that fades in, raises the events that swap what is below it, and
// fades out again. Its clips by the animator's "status":
//   0 or 2  Cover (ClosePrevFinish at its end) -> Uncover (LoadNext at its start, OpenFinish at its end)
//   1       Uncover alone (the screen is covered when it starts)
//   3       Cover, then it stays covered
class CurtainTemplate {
public:
    static constexpr const char* kPath = "SceneChange";
    static constexpr float kCoverSeconds = 0.3f;
    static constexpr float kUncoverSeconds = 0.35f;
    // Above the views and the panels.
    static constexpr const char* kSortingLayer = "Top";
    static void Register();
};
