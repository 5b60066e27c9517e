#pragma once

// The level-finished view "ViewFinish": the table with the level's banner,
// under the pop-ups its controller queues.
class FinishViewTemplate {
public:
    static constexpr const char* kPath = "ViewFinish";
    static void Register();
};
