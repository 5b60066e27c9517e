/*
 * Derives the button's whole look from the number of open levels and a used flag in Prefs. It is
 * redrawn on waking, when the open levels change and after a tap.
 */
#include "game/farm/ButtonFarmBooster.h"

#include "engine/anim/Animator.h"
#include "engine/io/Prefs.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/IdleFarmItem.h"
#include "game/farm/OnlyOneGuide.h"

void ButtonFarmBooster::Awake() {
    MonoSingleton<ButtonFarmBooster>::Awake();
    LevelDataManager::actionOpenLevelChanged.Add(this, [this] { RefreshContent(); });
    RefreshContent();
}

bool ButtonFarmBooster::IsUnlocked() {
    // The limit itself counts as unlocked: with a farm gate at level 10, the button would open at
    // 16 open levels.
    return LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmItem::openLevel + kUnlockAfter;
}

void ButtonFarmBooster::RefreshContent() {
    const bool unlocked = IsUnlocked();
    if (engine::Button* b = button.Get()) b->SetInteractable(unlocked);
    if (engine::Animator* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(unlocked);
    ViewShow::Set(flowLight, unlocked);
    OnlyOneGuide* finger = sgFinger.Get();
    if (!finger) return;
    // The arrow needs both an unlocked button and no recorded use; a missing flag reads as 0,
    // never used.
    if (unlocked && engine::Prefs::Get().GetInt(kUsedKey, 0) == 0) finger->Show();
    else finger->Hide();
}

void ButtonFarmBooster::OnButtonTaped() {
    // Written before the refresh, which reads the flag to hide the arrow.
    engine::Prefs::Get().SetInt(kUsedKey, 1);
    RefreshContent();
}
