/*
 * Decides which parts of the farm button show, from a stored tapped flag and the shovel count. It
 * listens for level changes only while enabled, and refreshes on enabling to catch what it missed.
 */
#include "game/farm/IdleFarmItem.h"

#include "engine/io/Prefs.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/ShovelItemModel.h"

bool IdleFarmItem::HasShowTips() { return engine::Prefs::Get().GetInt(kTipsKey, 0) == 1; }

void IdleFarmItem::SetHasShowTips(bool shown) { engine::Prefs::Get().SetInt(kTipsKey, shown ? 1 : 0); }

void IdleFarmItem::OnEnable() {
    m_levelToken = LevelDataManager::actionOpenLevelChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

void IdleFarmItem::OnDisable() { LevelDataManager::actionOpenLevelChanged.Remove(m_levelToken); }

void IdleFarmItem::RefreshContent() {
    ViewShow::Set(objSeeds, true);
    ViewShow::Set(objFinger, !HasShowTips());
    ViewShow::Set(objTips, ShovelItemModel::Instance().Count() > 0);
}

// The finger stays away for good, but the tip returns at the next refresh if shovels remain.
void IdleFarmItem::OnButtonOpenFarmTaped() {
    UISound::ButtonTaped();
    ViewShow::Set(objTips, false);
    ViewShow::Set(objFinger, false);
    SetHasShowTips(true);
}
