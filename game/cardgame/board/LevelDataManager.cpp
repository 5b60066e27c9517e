/*
 * Keeps the running level's counters, the stored per-level records, and the decks and card models
 * of the last built level. Records go straight to the preference store under a prefix plus the
 * level number. Building runs one way: the level file is read and parsed, a deck is chosen, the
 * table takes its entries from the front, and the stock gets the rest. The held file and the built
 * lists are replaced only after every check has passed, so a failed load or build leaves the
 * earlier ones in place.
 */
#include "game/cardgame/board/LevelDataManager.h"

#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataUtil.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelCardCode.h"
#include "game/cardgame/board/LevelDeck.h"

namespace {

engine::IPrefs& Store() { return engine::Prefs::Get(); }

} // namespace

// The level number changes first, so listeners of the score and points events already see the new
// level. While the score event runs, the moves and points still hold the previous level's values.
void LevelDataManager::SetCurrentLevel(int level) {
    currentLevel = level;
    SetCurrentScore(0);
    currentMoves = 0;
    SetCurrentPoints(0);
}

void LevelDataManager::SetCurrentScore(int score) {
    currentScore = score;
    scoreChangeAction.Invoke();
}

void LevelDataManager::SetCurrentMoves(int moves) {
    currentMoves = moves;
    movesChangeAction.Invoke();
}

void LevelDataManager::SetCurrentPoints(int points) {
    currentPoints = points;
    pointsChangeAction.Invoke();
}

// The member is only a copy of the last value read or written; the store decides, and a store
// without the key gives 1.
int LevelDataManager::OpenLevelsCount() {
    openLevelsCount = Store().GetInt(kOpenLevelCountKey, 1);
    return openLevelsCount;
}

void LevelDataManager::SetOpenLevelsCount(int count) {
    openLevelsCount = count;
    Store().SetInt(kOpenLevelCountKey, count);
}

int LevelDataManager::GetLevelStarCount(int level) const { return Store().GetInt(Key(kLevelStarKey, level)); }

void LevelDataManager::SetLevelStarCount(int level, int count) {
    // An equal or lower result stops here, so replaying a level without improving it neither
    // writes anything nor touches the next level's unlock.
    if (GetLevelStarCount(level) >= count) return;
    Store().SetInt(Key(kLevelStarKey, level), count);
    // The last level opens nothing: there is no level after it to play.
    if (level >= levelIndexMax) return;
    // The open count only grows here. Winning level 7 with 7 levels open raises it to 8 and fires
    // the event; improving level 3 with 8 open leaves it at 8 and fires nothing.
    if (OpenLevelsCount() < level + 1) {
        SetOpenLevelsCount(level + 1);
        actionOpenLevelChanged.Invoke();
    }
    // The flag is written after the event, so a listener that asks IsLevelUnlock for the new level
    // during the event does not see this write yet.
    SetLevelUnlock(level + 1, true);
}

void LevelDataManager::SetLevelUnlock(int levelIndex, bool isUnlock) {
    Store().SetInt(Key(kLevelUnlockKey, levelIndex), isUnlock ? 1 : 0);
}

bool LevelDataManager::IsLevelUnlock(int levelIndex) {
    // Level 1 has no earlier level whose win could unlock it, so the first query writes its flag.
    // This makes the query a possible store write, which is why the method is not const.
    if (levelIndex == 1 && Store().GetInt(Key(kLevelUnlockKey, 1)) != 1) SetLevelUnlock(1, true);
    return Store().GetInt(Key(kLevelUnlockKey, levelIndex)) == 1;
}

bool LevelDataManager::IsPassedFirst(int level) const { return Store().GetInt(Key(kPassedFirstKey, level)) == 1; }

void LevelDataManager::SetPassedFirst(int level) { Store().SetInt(Key(kPassedFirstKey, level), 1); }

bool LevelDataManager::IsStarCollected(int levelIndex) const {
    return Store().GetInt(Key(kStarCollectedKey, levelIndex)) == 1;
}

void LevelDataManager::SetStarCollected(int levelIndex) { Store().SetInt(Key(kStarCollectedKey, levelIndex), 1); }

int LevelDataManager::GetLevelPlayTimes(int level) const { return Store().GetInt(Key(kPlayTimesKey, level)); }

void LevelDataManager::AddOneLevelPlayTimes(int level) {
    Store().SetInt(Key(kPlayTimesKey, level), GetLevelPlayTimes(level) + 1);
}

int LevelDataManager::GetLevelWinTimes(int level) const { return Store().GetInt(Key(kWinTimesKey, level)); }

void LevelDataManager::AddOneLevelWinTimes(int level) {
    Store().SetInt(Key(kWinTimesKey, level), GetLevelWinTimes(level) + 1);
}

// True when no loss is recorded for today. Until network time is ready the answer is false, so the
// offer is withheld rather than judged by an unconfirmed date. Asking records nothing;
// SetLeftLoseTime does that.
bool LevelDataManager::GetDayFirstLose() const {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock || !clock->isNetworkTimeReady) return false;
    const DateTime now = clock->dateTime;
    // The year is compared too, because the day of the year repeats: day 40 of one year must not
    // match day 40 of the next.
    return now.year() != Store().GetInt(kLoseYearKey) || now.dayOfYear() != Store().GetInt(kLoseDayKey);
}

void LevelDataManager::SetLeftLoseTime() {
    const TimeManager* clock = TimeManager::Instance();
    const DateTime now = clock ? clock->dateTime : DateTime::Now();
    Store().SetInt(kLoseYearKey, now.year());
    Store().SetInt(kLoseDayKey, now.dayOfYear());
}

std::string LevelDataManager::LevelFilePath(int level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("LevelsEn/level") + digits;
}

std::string LevelDataManager::DeckTextPath(int level) { return "InputEn/level" + std::to_string(level); }

bool LevelDataManager::TryParseLevelXml(int level) {
    // The held level is not read again, so a changed file on disk shows up only after another
    // level has been parsed.
    if (parsed && level == parseLevel) return true;
    const std::string path = LevelFilePath(level);
    const auto bytes = DataUtil::ReadAsset(path);
    if (!bytes) {
        engine::Log::Error("LevelDataManager: the level file " + path + " is missing; the level cannot be dealt");
        return false;
    }
    std::string error;
    auto file = LevelFile::Parse(DataUtil::GetEncryptString(std::span<const std::uint8_t>(*bytes)), error);
    if (!file) {
        engine::Log::Error("LevelDataManager: the level file " + path + " cannot be used: " + error);
        return false;
    }
    // Reached only with a usable file. Code that keeps the pointer from HeldLevel sees the new
    // level's data from here on, and references into the old rows are no longer valid.
    parsed = std::move(file);
    parseLevel = level;
    guidSteps = parsed->guidSteps;
    leavesLayer = parsed->leavesLayer;
    return true;
}

int LevelDataManager::GetTableCardWithNumberCount(int level) {
    return TryParseLevelXml(level) ? parsed->NumberedTableCardCount() : 0;
}

int LevelDataManager::GetLevelToTalTurnCount(int level) {
    return TryParseLevelXml(level) ? parsed->Config(LevelFile::kTurnoverIndex) : 0;
}

int LevelDataManager::GetLevelTargetScore(int level, int stars) {
    // Star 0 reads the value at kFirstStarIndex, and stars 1 and 2 the two after it. Config
    // answers 0 for an index outside the list.
    return TryParseLevelXml(level) ? parsed->Config(stars + LevelFile::kFirstStarIndex) : 0;
}

std::vector<int> LevelDataManager::GetLevelEditorData(int level) {
    const auto bytes = DataUtil::ReadAsset(DeckTextPath(level));
    if (!bytes || bytes->empty()) return {};
    const std::string text = DataUtil::GetEncryptString(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // The number of recorded plays picks the line: 0 plays takes the first line, 1 play the
    // second. Raising the play count before building a level therefore moves it on to the next
    // fixed deck.
    return LevelDeck::FixedDeckOfPlay(text, GetLevelPlayTimes(level));
}

// A fixed deck is dealt in its written order, without a shuffle. With 10 entries or fewer, which
// includes a missing text or a play number past its last line, a deck is generated from the pairs
// and shuffled.
std::vector<int> LevelDataManager::DeckOf(const LevelFile& file, int level, const std::vector<int>& pairs) {
    std::vector<int> fixed = GetLevelEditorData(level);
    if (static_cast<int>(fixed.size()) >= LevelDeck::kMinFixedEntries) return fixed;
    std::vector<int> deck = LevelDeck::OrderedDeck(file, level, pairs);
    LevelDeck::Shuffle(deck);
    return deck;
}

// Builds one model per card row, in row order, and advances `taken` by one for each row that uses
// a deck entry. The index into the deck is not checked here: the caller must first make sure that
// the deck holds at least NumberedTableCardCount entries.
std::vector<std::shared_ptr<CardModel>> LevelDataManager::TableModels(const LevelFile& file,
                                                                      const std::vector<int>& deck,
                                                                      std::size_t& taken) const {
    std::vector<std::shared_ptr<CardModel>> table;
    const float scale = file.Scale();
    for (int r = file.FirstCardRow(); r < file.EndCardRow(); ++r) {
        const LevelFile::Row& row = file.levelCards[r];
        auto m = std::make_shared<CardModel>();
        m->angle = static_cast<float>(row[5]);
        // Column 4 gives x and column 3 gives y, each shifted by a fixed offset: a row with 400 in
        // column 4 and 800 in column 3 lands at (40, 54).
        m->pos = {static_cast<float>(row[4] - 360), static_cast<float>(row[3] - 746)};
        m->isFaceUp = false;
        m->scale = scale;
        m->leavesLayer = file.leavesLayer;
        if (auto flag = LevelCardCode::FlagOf(row[0])) m->Set(*flag, true);
        if (LevelCardCode::TakesDeckEntry(row[0])) LevelDeck::ApplyEntry(*m, deck[taken++]);
        table.push_back(std::move(m));
    }
    return table;
}

bool LevelDataManager::GenarateLevelData(int level) {
    if (!TryParseLevelXml(level)) return false;
    const LevelFile& file = *parsed;
    // Config returns 0 for a missing value, which OrderedDeck would take as a single copy. Levels
    // that depend on the configured copies are therefore refused here when the value is absent.
    if (level > LevelFile::kLastComputedCopiesLevel && file.preTotalCardCount < 1 &&
        static_cast<int>(file.levelConfigs.size()) <= LevelFile::kCopiesIndex) {
        engine::Log::Error("LevelDataManager: level " + std::to_string(level) + " gives no deck copies; it cannot be dealt");
        return false;
    }
    std::vector<int> pairs = LevelDeck::PairList(file);
    const std::vector<int> deck = DeckOf(file, level, pairs);
    const int numbered = file.NumberedTableCardCount();
    // Guards the unchecked deck reads in TableModels, and must count rows by the same rule as that
    // method.
    if (static_cast<int>(deck.size()) < numbered) {
        engine::Log::Error("LevelDataManager: level " + std::to_string(level) + " has " + std::to_string(deck.size()) +
                           " deck entries for " + std::to_string(numbered) + " numbered table cards; it cannot be dealt");
        return false;
    }
    std::size_t taken = 0;
    auto table = TableModels(file, deck, taken);
    std::vector<std::shared_ptr<CardModel>> hand;
    // The stock is what the table left over: with 20 deck entries and 12 numbered table cards,
    // entries 12 to 19 become 8 stock cards in deck order.
    for (std::size_t i = taken; i < deck.size(); ++i) {
        auto m = std::make_shared<CardModel>();
        LevelDeck::ApplyEntry(*m, deck[i]);
        m->scale = file.Scale();
        m->location = CardLocation::Left;
        hand.push_back(std::move(m));
    }
    // Nothing can fail from here on, so the pairs, scale, table and stock always change together.
    onePairPoker = std::move(pairs);
    levelScale = file.Scale();
    talbleCardList = std::move(table);
    handCardList = std::move(hand);
    return true;
}

std::shared_ptr<CardModel> LevelDataManager::GetCardFromPair() const {
    if (onePairPoker.empty()) return nullptr;
    // The upper bound must be exclusive, since the result is used directly as an index.
    const int id = onePairPoker[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(onePairPoker.size())))];
    auto m = std::make_shared<CardModel>();
    LevelDeck::ApplyEntry(*m, id);
    // Pair ids stop below the joker's, and ApplyEntry sets no type for them, so the type is set
    // here.
    m->cardType = CardType::normal;
    m->location = CardLocation::Left;
    m->scale = levelScale;
    return m;
}
