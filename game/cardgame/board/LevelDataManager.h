#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"
#include "game/cardgame/board/CardModel.h"
#include "game/cardgame/board/LevelDifficulty.h"
#include "game/cardgame/board/LevelFile.h"

// The card game's level numbers and per-level records, and the level files and decks.
//
// Records: the running level's score, moves and points live in memory with change events; the
// highest open level and the per-level counters are read from the preference store on every
// query and written through at once, so a wipe shows immediately.
//
// Level files: a level's XML (scrambled) is parsed once while it is the held level; building a
// level makes its deck (generated and shuffled, or fixed by its deck text for its first plays)
// and the card models of the table and the stock. A file that cannot be used is logged and
// leaves the held level and the last built level as they were.
class LevelDataManager : public BaseSingleton<LevelDataManager> {
public:
    static constexpr const char* kOpenLevelCountKey = "open_level_count";
    static constexpr const char* kLevelStarKey = "LevelStar";
    static constexpr const char* kLevelUnlockKey = "LevelUnlock";
    static constexpr const char* kPassedFirstKey = "level_passed_first";
    static constexpr const char* kStarCollectedKey = "level_star_collected_";
    static constexpr const char* kPlayTimesKey = "level_play_times";
    static constexpr const char* kWinTimesKey = "level_win_times";
    static constexpr const char* kLoseYearKey = "LeftLoseTimeYear";
    static constexpr const char* kLoseDayKey = "LeftLoseTimeDayofYear";
    static constexpr int kLevelCount = 260;
    static constexpr int kLimitedSeconds = 120;

    // Raised synchronously by the setters.
    static inline engine::Action<> scoreChangeAction;
    static inline engine::Action<> movesChangeAction;
    static inline engine::Action<> pointsChangeAction;
    // Raised when a won level opens the next one.
    static inline engine::Action<> actionOpenLevelChanged;

    int levelIndexMax = kLevelCount;

    // The level played or about to be played. Setting it zeroes the score and points (with
    // their events) and the moves (without).
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level);
    int CurrentScore() const { return currentScore; }
    void SetCurrentScore(int score);
    int CurrentMoves() const { return currentMoves; }
    void SetCurrentMoves(int moves);
    int CurrentPoints() const { return currentPoints; }
    void SetCurrentPoints(int points);

    // The highest level the player may play, read afresh from the store (1 on a fresh one).
    int OpenLevelsCount();
    void SetOpenLevelsCount(int count);

    int GetLevelStarCount(int level) const;
    // Records a won level's stars when they beat the stored ones, and opens the next level.
    void SetLevelStarCount(int level, int count);
    bool IsLevelPassed(int level) const { return GetLevelStarCount(level) > 0; }
    void SetLevelUnlock(int levelIndex, bool isUnlock);
    bool IsLevelUnlock(int levelIndex);
    bool IsPassedFirst(int level) const;
    void SetPassedFirst(int level);
    bool IsStarCollected(int levelIndex) const;
    void SetStarCollected(int levelIndex);
    int GetLevelPlayTimes(int level) const;
    void AddOneLevelPlayTimes(int level);
    int GetLevelWinTimes(int level) const;
    void AddOneLevelWinTimes(int level);

    // The out-of-moves panel's once-a-day offer, on the game clock.
    bool GetDayFirstLose() const;
    void SetLeftLoseTime();

    int GetLevelLimitedTime(int) const { return kLimitedSeconds; }
    int GetLevelMoves(int) const { return 0; }
    LevelDifficulty GetLevelDifficulty(int) const { return LevelDifficulty::normal; }
    int GetLevelPassedScore(int) const { return 0; }
    void SetLevelPassedScore(int, int) {}

    // Resource paths: "LevelsEn/level007" and "InputEn/level7".
    static std::string LevelFilePath(int level);
    static std::string DeckTextPath(int level);

    // Reads the level's file unless it is the held level; false (logged) when it cannot be used.
    bool TryParseLevelXml(int level);
    // The held level's file, if any.
    const LevelFile* HeldLevel() const { return parsed ? &*parsed : nullptr; }
    int GetTableCardWithNumberCount(int level);
    int GetLevelToTalTurnCount(int level);
    // The score target of star `stars` (0, 1, 2).
    int GetLevelTargetScore(int level, int stars);
    // The fixed deck of the level's current play number, or empty.
    std::vector<int> GetLevelEditorData(int level);
    // Builds the deck and the card models of the level; false (logged, the last build kept) when
    // its file cannot be used or its deck is too small for its table.
    bool GenarateLevelData(int level);
    // A new face-up stock card of a random pair of the built level; none before any build.
    std::shared_ptr<CardModel> GetCardFromPair() const;

    // Filled from the held file.
    int parseLevel = 0;
    int guidSteps = 0;
    int leavesLayer = 0;
    // Filled by the last build.
    float levelScale = 1;
    std::vector<int> onePairPoker;
    std::vector<std::shared_ptr<CardModel>> talbleCardList;
    std::vector<std::shared_ptr<CardModel>> handCardList;

private:
    static std::string Key(const char* prefix, int level) { return prefix + std::to_string(level); }
    std::vector<int> DeckOf(const LevelFile& file, int level, const std::vector<int>& pairs);
    std::vector<std::shared_ptr<CardModel>> TableModels(const LevelFile& file, const std::vector<int>& deck,
                                                        std::size_t& taken) const;

    int currentLevel = 1;
    int currentScore = 0;
    int currentMoves = 0;
    int currentPoints = 0;
    int openLevelsCount = 1;
    std::optional<LevelFile> parsed;
};
