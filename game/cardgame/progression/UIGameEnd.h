#pragma once
#include <array>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/app/UIPanelSingleton.h"
#include "game/cardgame/progression/LevelResult.h"

class GameEndWinPoints;

// The level-end panel: a won level's reward sequence and then its result page, or a failed
// level's page. Next goes on to the home map and the next level, Retry to the home map with the
// play panel for the level just played; the two video buttons pay points and cash.
class UIGameEnd : public UIPanelSingleton<UIGameEnd> {
public:
    static constexpr int kWin = 0;
    static constexpr int kWinResult = 1;
    static constexpr int kFailed = 2;
    static constexpr int kTypes = 3;
    // Above this many open levels the result page waits for the player; below, Next runs itself.
    static constexpr int kAutoNextOpenLevels = 8;
    // Mall cash of one double-video coin and of the failed video, in seconds of income.
    static constexpr float kVideoCashSeconds = 10 * 30;
    static constexpr int kVideoCoins = 3;
    static constexpr int kNextProgressStep = 6;

    // What the panel shows when it opens, set by its opener.
    static inline int type = kWin;

    std::array<engine::Ref<engine::GameObject>, kTypes> objTypes;
    engine::Ref<GameEndWinPoints> gameEndWinPoints;
    engine::Ref<engine::Button> buttonWinDouble;
    engine::Ref<engine::Button> ButtonFailedClaim;
    engine::Ref<engine::GameObject> objUserAvatar;
    engine::Ref<engine::GameObject> buttonWinNext;
    engine::Ref<engine::GameObject> buttonWinShare;
    engine::Ref<engine::GameObject> buttonWinWatch;
    engine::Ref<engine::GameObject> TransformTop;
    engine::Ref<engine::GameObject> transformCoinsIcon;
    engine::Ref<engine::GameObject> shelvesController;
    // The title and result stars of the result and failed pages.
    LevelResult result;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;

    void OnButtonNextTaped();
    void OnButtonRetryTaped();
    void OnButtonFailedCloseTaped();
    void OnButtonClaimFreebiesTaped();
    void OnButtonWinDoublePointsTaped();
    void VideoFinishedWinDoublePoints();
    void VideoFinishedFailedDoublePoints();
    void ShowPlayPanel();
    void WinFinishNotify();

    // The level after `level`, which stays on the levels that exist.
    static int NextLevel(int level);

private:
    void FlyVideoCoin(int i);
    static void AddVideoCash();

    engine::Action<>::Token finishToken = 0;
};
