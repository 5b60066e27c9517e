#pragma once
#include <array>
#include <string>

#include "engine/core/Action.h"
#include "game/app/BaseSingleton.h"

// The player's rank and profile. The rank level and the experience within it are held in
// memory once loaded and written through at every change; the name, avatar and frame are read
// from the store at every access. Rank-ups gained and not yet claimed are kept in the store
// too, so one that is queued when its view goes is shown again later instead of lost.
class UserLevelModel : public BaseSingleton<UserLevelModel> {
public:
    static constexpr const char* kLevelKey = "user_level";
    static constexpr const char* kExpKey = "user_level_exp";
    static constexpr const char* kNameKey = "user_name";
    static constexpr const char* kAvatarKey = "avatar_index";
    static constexpr const char* kFrameKey = "frame_index";
    static constexpr const char* kUnclaimedKey = "user_level_unclaimed";
    // The default player name among the card texts.
    static constexpr int kDefaultNameText = 88;
    static constexpr int kLevelCount = 100;
    // The last stored level (rank 100): the table has nothing to leave it by, so experience
    // fills its bar and the rank stays.
    static constexpr int kTopLevel = kLevelCount - 1;
    // A new frame every this many ranks.
    static constexpr int kRanksPerFrame = 5;

    // Experience needed to leave each stored level.
    static const std::array<int, kLevelCount> levelExp;

    // The stored rank level; the rank shown is one more.
    int level = 0;
    int currentExp = 0;
    // Progress within the level, 0 to 1.
    float per = 0;

    // After every gain.
    engine::Action<> acionExpChanged;
    // Once for every level gained.
    engine::Action<> acionLevelChanged;
    engine::Action<> actionAvatarFrameChanged;

    UserLevelModel();

    void AddExp(int exp);

    // The stored name, or the default player name while none is stored.
    std::string Name() const;
    void SetName(const std::string& name);
    int AvatarIndex() const;
    void SetAvatarIndex(int index);
    int FrameIndex() const;
    void SetFrameIndex(int index);

    // Avatar i opens at rank i + 1, frame i at rank 5 × i (frame 0 from the start).
    bool IsAvatarOpen(int index) const { return index >= 0 && level >= index; }
    bool IsFrameOpen(int index) const { return index >= 0 && (level + 1) / kRanksPerFrame >= index; }

    // Rank-ups gained and not yet claimed on the rank-up panel.
    int UnclaimedRankUps() const;
    // Claims one; false when none waits.
    bool ClaimRankUp();

private:
    void SetLevel(int value);
    void SetExp(int value);
    void RefreshPer();
};
