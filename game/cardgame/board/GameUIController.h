#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Text.h"
#include "game/app/MonoSingleton.h"

namespace RovuvazodOdudiRuzo {

// The level HUD: the display countdown and lives, the settings button, and the turning of a
// won level into its records, its report to the host and its result panels.
class GameUIController : public MonoSingleton<GameUIController> {
public:
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Text> textLives;
    int totalSeconds = 0;

    // The star bar answers with the stars the score has reached.
    engine::Action<int&> askStarCount;
    // The level view has started a level: the star bar and the combo widget start over.
    engine::Action<> actionLevelStarted;

    void RefreshContent();
    void RefreshTime();
    void RefreshLives();
    void OnButtonSettingTadped();
    // The board's finish is done: records, reports and panels of a won level.
    void ShowGameWin();
    void ShowGameFail(bool isClose);
    void AddPoint(int points);
    bool IsGameTapable() const;
    // The stars reached now.
    int StarCount() const;

    void AddScore(int) {}
    void ShowMoves() {}
    void Resume() {}
    void OnButtonBootsterTaped(int) {}
    int ChangeMoves(int) { return 0; }
    int GetLeftMoves() { return 0; }

    // The won level's records and panels, 0.1 s after the switch to the finish view. Takes the
    // level and its stars as they were when the level was won, so nothing is read from the
    // level view, which goes soon after.
    static engine::Coroutine DelayPopPanel(int level, int stars);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

} // namespace RovuvazodOdudiRuzo
