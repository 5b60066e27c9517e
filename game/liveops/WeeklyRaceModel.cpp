/*
 * Works out the weekly race without a server: the opponents' scores come from a fixed table and
 * the game clock, the player's from a counter in preferences. TopListAt merges them and leaves the
 * player's place in userIndex, which the panel reads afterwards. The opponents and the week's
 * order are kept in files and made when needed. Week keys and file names are built from the clock
 * at each call, so a new week needs no reset.
 */
#include "game/liveops/WeeklyRaceModel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/GameClock.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {

// Gives back the stored order only if it holds each number from 0 to 24 exactly once. A file that
// cannot be read gives none without a warning.
std::optional<std::vector<int>> ReadOrder(const std::string& name) {
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return std::nullopt;
    const engine::NrbfList* list = root->AsList();
    std::vector<int> order;
    std::vector<bool> seen(WeeklyRaceModel::kPlayers, false);
    if (list && static_cast<int>(list->Size()) == WeeklyRaceModel::kPlayers) {
        for (const engine::NrbfValue& item : list->Items()) {
            const int i = item.AsInt(-1);
            // Stopping here leaves the order short, so the size check below rejects the whole
            // file.
            if (i < 0 || i >= WeeklyRaceModel::kPlayers || seen[i]) break;
            seen[i] = true;
            order.push_back(i);
        }
    }
    if (static_cast<int>(order.size()) == WeeklyRaceModel::kPlayers) return order;
    engine::Log::Warning("Record file " + name + " holds no order of the 25 opponents; it is made anew");
    return std::nullopt;
}

} // namespace

// No row ever rises from left to right. TopListAt relies on that, because it takes the first score
// the player matches as the player's place.
const std::array<std::array<int, WeeklyRaceModel::kPlayers>, 7> WeeklyRaceModel::dailyRanks = {{
    {13, 4, 4, 3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {21, 16, 14, 11, 11, 7, 7, 5, 3, 3, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {32, 17, 15, 14, 13, 10, 8, 7, 6, 6, 4, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {73, 60, 43, 35, 28, 15, 14, 13, 10, 9, 9, 7, 6, 6, 5, 4, 4, 3, 2, 2, 1, 1, 0, 0, 0},
    {86, 73, 60, 38, 34, 33, 33, 23, 22, 20, 15, 14, 13, 10, 9, 7, 7, 6, 5, 5, 4, 3, 2, 1, 0},
    {106, 73, 60, 53, 52, 46, 45, 34, 34, 23, 22, 17, 15, 14, 12, 12, 10, 9, 7, 6, 4, 3, 1, 1, 0},
    {127, 104, 70, 67, 64, 59, 53, 47, 39, 34, 30, 22, 17, 15, 15, 13, 12, 10, 9, 7, 7, 6, 5, 4, 3},
}};

bool WeeklyRaceModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady && LevelDataManager::Instance().OpenLevelsCount() > kOpenLevels;
}

int WeeklyRaceModel::WeekNumber(const DateTime& day) { return day.dayOfYear() / 7; }

std::string WeeklyRaceModel::WeekKey() {
    const DateTime now = GameClock::Now();
    return kPassedKeyPrefix + std::to_string(now.year()) + "_" + std::to_string(WeekNumber(now));
}

// The name holds no year, unlike WeekKey, so the same week number in another year finds the same
// order if the file is still there.
std::string WeeklyRaceModel::RankFileName() { return kRankFilePrefix + std::to_string(WeekNumber(GameClock::Now())); }

// Reads and writes under the current week's key, so the first win of a new week begins a new
// count.
void WeeklyRaceModel::NotifyPassNewLevel() const {
    engine::Prefs::Get().SetInt(WeekKey(), GetUserPassedLevelThisWeek() + 1);
}

int WeeklyRaceModel::GetUserPassedLevelThisWeek() const { return engine::Prefs::Get().GetInt(WeekKey()); }

std::vector<int> WeeklyRaceModel::GetCurrentTopList() { return TopListAt(GameClock::Now(), GetUserPassedLevelThisWeek()); }

std::vector<int> WeeklyRaceModel::TopListAt(const DateTime& now, int userScore) {
    const int d = now.dayOfWeek();
    const float share = static_cast<float>(now.hour()) / 24.0f;
    std::vector<int> scores;
    scores.reserve(kPlayers + 1);
    for (int i = 0; i < kPlayers; ++i) {
        const int today = dailyRanks[d][i];
        const int yesterday = d == 0 ? 0 : dailyRanks[d - 1][i];
        // Moves from yesterday's score to today's by whole hours. Monday at 12:00 the first
        // opponent has 13 + (21 - 13) * 0.5 = 17 and the second 4 + (16 - 4) * 0.5 = 10. Sunday
        // starts from 0.
        scores.push_back(yesterday + static_cast<int>(static_cast<float>(today - yesterday) * share));
    }
    // With those scores a player on 10 ties the second opponent and takes place 1, ahead of them.
    // A player below everyone gets the end, place 25.
    const auto at = std::find_if(scores.begin(), scores.end(), [userScore](int s) { return userScore >= s; });
    // The place is taken before the insert, which makes the iterator invalid.
    userIndex = static_cast<int>(at - scores.begin());
    scores.insert(at, userScore);
    return scores;
}

std::vector<GamePlayer> WeeklyRaceModel::GamePlayerListReserialize() const {
    return GamePlayer::LoadOrMake(kPlayerFile, kPlayers);
}

void WeeklyRaceModel::GamePlayerListSerialize(const std::vector<GamePlayer>& players) const {
    GamePlayer::WriteList(kPlayerFile, players);
}

std::vector<int> WeeklyRaceModel::ShuffledOrder() {
    std::vector<int> order(kPlayers);
    for (int i = 0; i < kPlayers; ++i) order[i] = i;
    // Each step only swaps two places, so the result stays a permutation, as ReadOrder requires.
    // The last place has nothing left to draw from and swaps with itself.
    for (int p = 0; p < kPlayers; ++p) {
        const int q = p == kPlayers - 1 ? p : engine::Random::Range(p, kPlayers - 1);
        std::swap(order[p], order[q]);
    }
    return order;
}

std::vector<int> WeeklyRaceModel::RankPlayerListReserialize() const {
    const std::string name = RankFileName();
    if (std::optional<std::vector<int>> kept = ReadOrder(name)) return *kept;
    std::vector<int> order = ShuffledOrder();
    // Stored at once, so later calls in the same week can read this order instead of drawing
    // another.
    RankListSerialize(order);
    return order;
}

void WeeklyRaceModel::RankListSerialize(const std::vector<int>& ranks) const {
    engine::NrbfList list(engine::NrbfType::Int32());
    list.Reserve(ranks.size());
    for (int r : ranks) list.Add(engine::NrbfValue(r));
    engine::Nrbf::WriteFileQueued(RankFileName(), engine::NrbfValue(std::move(list)));
}

// Removes the opponents and this week's order only; the player's score and the orders of other
// weeks stay.
void WeeklyRaceModel::ClearData() const {
    engine::Files::Delete(kPlayerFile);
    engine::Files::Delete(RankFileName());
}
