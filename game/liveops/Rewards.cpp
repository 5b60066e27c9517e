/*
 * Fills a reward tile with its icon, duration badge and facing.
 */
#include "game/liveops/Rewards.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cardgame/progression/GameItems.h"

std::string Rewards::DurationText(int seconds) {
    // Integer division drops the rest: 5400 s reads "1H ", 1800 s "30M " and 59 s "0M ".
    if (seconds >= 3600) return std::to_string(seconds / 3600) + "H ";
    return std::to_string(seconds / 60) + "M ";
}

void Rewards::Init(int gameItemCount, int unlimitedS, GameItem gameItems, bool isOverturn) {
    gameItemsSecondes = unlimitedS;
    gameItemsCount = gameItemCount;
    if (engine::Text* t = secondsText.Get()) t->SetText(DurationText(unlimitedS));
    if (engine::GameObject* badge = unlimitedSeconds.Get()) badge->SetActive(gameItemCount == 0);
    if (GameItems* icon = item.Get()) icon->SetItem(gameItems);
    // A half turn about the upright axis is a mirror image in the flat canvas.
    if (isOverturn) {
        // Negating the current x keeps the tile's size; a second overturning call would turn it
        // back.
        const engine::Vec3 s = transform().localScale();
        transform().SetLocalScale({-s.x, s.y, s.z});
    }
}
