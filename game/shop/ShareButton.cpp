/*
 * Draws the gem reward on the share button and pays it at the tap. RewardDue decides both, from
 * the level list and one stored mark per level. The tap writes that mark, pays, sends the share
 * message and then redraws, so the button shows no gems once the level has paid.
 */
#include "game/shop/ShareButton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"

namespace {
std::string RewardKey(int level) { return ShareButton::kRewardKeyPrefix + std::to_string(level); }
int CurrentLevel() { return LevelDataManager::Instance().CurrentLevel(); }
} // namespace

bool ShareButton::RewardDue(int level) {
    // A missing mark reads as 0, meaning unpaid. Level 10 is listed and uses the key
    // "share_reward_10"; level 11 is not listed, so its key is never read.
    return std::find(showLevels.begin(), showLevels.end(), level) != showLevels.end() &&
           engine::Prefs::Get().GetInt(RewardKey(level), 0) != 1;
}

void ShareButton::OnEnable() { RefreshContent(); }

void ShareButton::RefreshContent() {
    shouldShowGems = RewardDue(CurrentLevel());
    if (engine::Text* t = textCount.Get()) {
        t->SetText(std::to_string(GemsCount));
        t->gameObject()->SetActive(shouldShowGems);
    }
    if (engine::Image* i = imageType.Get()) i->gameObject()->SetActive(shouldShowGems);
}

// Asks the store again at the tap: the level may have moved on, or the reward been paid
// elsewhere, since the button was last drawn.
void ShareButton::OnButtonShareTaped() {
    UISound::ButtonTaped();
    const int level = CurrentLevel();
    if (!RewardDue(level)) {
        RefreshContent();
        return;
    }
    // Marked before the gems change and before the redraw, because RefreshContent reads this mark
    // to hide the reward.
    engine::Prefs::Get().SetInt(RewardKey(level), 1);
    DataManager::Instance().ChangeGemsCount(GemsCount);
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
    RefreshContent();
}
