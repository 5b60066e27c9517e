/*
 * Draws random leaderboard players and keeps them as a list of records in a named file. LoadOrMake
 * reads the list back through ReadList, which accepts it whole or not at all, and otherwise draws
 * a new list and writes it. ToRecord and FromRecord translate a single player, and both depend on
 * the field names declared in RecordClass.
 */
#include "game/liveops/GamePlayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"
#include "engine/platform/Random.h"

using engine::NrbfType;

namespace {

std::optional<std::vector<GamePlayer>> ReadList(std::string_view name, int count) {
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return std::nullopt;
    const engine::NrbfList* list = root->AsList();
    // A list of another length is refused rather than trimmed or topped up, so callers get exactly
    // the count they asked for.
    if (!list || static_cast<int>(list->Size()) != count) {
        engine::Log::Warning("Record file " + std::string(name) + " holds no list of " + std::to_string(count) +
                             " players; it is made anew");
        return std::nullopt;
    }
    std::vector<GamePlayer> players;
    players.reserve(list->Size());
    for (const engine::NrbfValue& item : list->Items()) {
        const engine::NrbfRecord* r = item.AsRecord();
        // An item that is no record becomes a player of -1 indices, which IsValid rejects, so both
        // kinds of bad item leave by the same path.
        const GamePlayer p = r ? GamePlayer::FromRecord(*r) : GamePlayer{-1, -1, -1};
        if (!p.IsValid()) {
            engine::Log::Warning("Record file " + std::string(name) + " holds a player past the pictures or names; it is made anew");
            return std::nullopt;
        }
        players.push_back(p);
    }
    return players;
}

} // namespace

GamePlayer GamePlayer::Random() {
    GamePlayer p;
    p.iconIndex = engine::Random::Range(0, kAvatars);
    p.frameIndex = engine::Random::Range(0, kFrames);
    // The name range includes both ends, 120 and 178, while Range leaves out its upper bound.
    p.nameIndex = engine::Random::Range(kFirstName, kLastName + 1);
    return p;
}

bool GamePlayer::IsValid() const {
    return iconIndex >= 0 && iconIndex < kAvatars && frameIndex >= 0 && frameIndex < kFrames &&
           nameIndex >= kFirstName && nameIndex <= kLastName;
}

const std::shared_ptr<const engine::NrbfClass>& GamePlayer::RecordClass() {
    // Built on the first call and shared by each record and by the list type. The field names here
    // must match those in ToRecord and FromRecord.
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "GamePlayer",
        {{"iconIndex", NrbfType::Int32()}, {"frameIndex", NrbfType::Int32()}, {"nameIndex", NrbfType::Int32()}});
    return cls;
}

engine::NrbfRecord GamePlayer::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("iconIndex", iconIndex);
    r.Set("frameIndex", frameIndex);
    r.Set("nameIndex", nameIndex);
    return r;
}

GamePlayer GamePlayer::FromRecord(const engine::NrbfRecord& r) {
    // A field that can't be read falls back to -1, outside all three ranges, so IsValid catches
    // it.
    return {r.GetInt("iconIndex", -1), r.GetInt("frameIndex", -1), r.GetInt("nameIndex", -1)};
}

void GamePlayer::WriteList(std::string_view name, const std::vector<GamePlayer>& players) {
    engine::NrbfList list(NrbfType::Record(RecordClass()));
    list.Reserve(players.size());
    for (const GamePlayer& p : players) list.Add(engine::NrbfValue(p.ToRecord()));
    engine::Nrbf::WriteFileQueued(name, engine::NrbfValue(std::move(list)));
}

std::vector<GamePlayer> GamePlayer::LoadOrMake(std::string_view name, int count) {
    if (std::optional<std::vector<GamePlayer>> kept = ReadList(name, count)) return *kept;
    std::vector<GamePlayer> players;
    players.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) players.push_back(Random());
    WriteList(name, players);
    return players;
}
