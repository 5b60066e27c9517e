#pragma once
#include <string>

#include "game/app/BaseSingleton.h"

// The player's rank and profile. So far only what the settings panels read and write is kept:
// the stored rank level and the player's name; experience, avatars and frames are not yet.
class UserLevelModel : public BaseSingleton<UserLevelModel> {
public:
    static constexpr const char* kLevelKey = "user_level";
    static constexpr const char* kNameKey = "user_name";
    // The default player name among the card texts.
    static constexpr int kDefaultNameText = 88;

    // The stored rank level; the rank shown is one more.
    int level = 0;

    UserLevelModel();

    // The stored name, or the default player name while none is stored.
    std::string Name() const;
    void SetName(const std::string& name);
};
