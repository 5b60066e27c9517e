#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cardgame/progression/GameItem.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class GameItems;

// A reward tile: the reward's icon and, for unlimited use, a badge with its duration.
class Rewards : public engine::Component {
public:
    static constexpr const char* kTemplate = "RewardItem";
    static constexpr const char* kGiftTemplate = "DailyLogin/Gift";

    engine::Ref<engine::Text> secondsText;
    engine::Ref<GameItems> item;
    engine::Ref<engine::GameObject> unlimitedSeconds;
    int gameItemsSecondes = 0;
    int gameItemsCount = 0;

    // Whole hours from an hour on ("1H "), else whole minutes ("30M ").
    static std::string DurationText(int seconds);

    // A count of 0 marks a timed reward and shows the badge; `isOverturn` turns the tile
    // round to its back.
    void Init(int gameItemCount, int unlimitedS, GameItem gameItems, bool isOverturn);
};
