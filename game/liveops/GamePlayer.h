#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/NrbfRecord.h"

namespace engine {
class NrbfClass;
}

// A made-up player of the leaderboards: avatar, frame and first name, drawn once and kept in
// a record file.
struct GamePlayer {
    static constexpr int kAvatars = 30;
    static constexpr int kFrames = 30;
    // Card-side text ids of the first names.
    static constexpr int kFirstName = 120;
    static constexpr int kLastName = 178;

    int iconIndex = 0;
    int frameIndex = 0;
    int nameIndex = kFirstName;

    static GamePlayer Random();
    bool IsValid() const;

    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    static GamePlayer FromRecord(const engine::NrbfRecord& record);

    // The list kept in record file `name` when it holds exactly `count` valid players;
    // otherwise (missing, unreadable, of another length, or with an index past the avatars,
    // frames or names) `count` new ones, written at once. Either way the same players return
    // until the file goes.
    static std::vector<GamePlayer> LoadOrMake(std::string_view name, int count);
    static void WriteList(std::string_view name, const std::vector<GamePlayer>& players);
};
