/*
 * Runs one chest kind's place on the opening panel, from the tap to the granted cards. A tap takes
 * the panel's isOpening flag and starts a coroutine that plays the animation, opens the chest and
 * hands the outcome to the panel. The flag lives on the panel, so it also holds back taps on the
 * other kinds.
 */
#include "game/mall/management/ChestOpenItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/AudioManager.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/UIChestOpen.h"

void ChestOpenItem::Start() { RefreshContent(); }

void ChestOpenItem::RefreshContent() {
    const int count = ChestModel::Instance().GetChestCount(kind);
    gameObject()->SetActive(count > 0);
    if (engine::Text* t = textCount.Get()) t->SetText(std::to_string(count));
}

void ChestOpenItem::OnButtonOpenTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIChestOpen* panel = UIChestOpen::Instance();
    // One chest at a time: the next waits until these cards are put away.
    if (!panel || panel->isOpening) return;
    panel->isOpening = true;
    StartCoroutine(OpenChest());
}

engine::Coroutine ChestOpenItem::OpenChest() {
    const int count = ChestModel::Instance().GetChestCount(kind);
    // Only the label counts down here; the chest leaves its list after the animation.
    if (count > 0)
        if (engine::Text* t = textCount.Get()) t->SetText(std::to_string(count - 1));
    if (engine::SkeletonAnimation* c = chest.Get()) c->SetAnimation(0, "open", false);
    co_await engine::WaitForSeconds(kOpenSeconds);
    if (engine::SkeletonAnimation* c = chest.Get()) c->SetAnimation(0, "standing", true);
    UIChestOpen* panel = UIChestOpen::Instance();
    const std::optional<ChestModel::Opened> opened = count > 0 ? ChestModel::Instance().OpenFirstChest(kind) : std::nullopt;
    // Without an outcome to show, the flag is released here, or further taps would be ignored.
    if (panel && opened) panel->AddChestItems(*opened);
    else if (panel) panel->isOpening = false;
}

void ChestOpenItem::OnButtonOpenEndTaped() {
    if (engine::SkeletonAnimation* c = chest.Get()) c->SetAnimation(0, "ready", false);
    // Returns the label to the saved count and hides the item once no chest is left.
    RefreshContent();
}
