/*
 * Runs one showing of the chest pick. Entering closes the chests and grants one opening; a tap
 * draws the coins and hands over to a timed coroutine, and a finished video grants another
 * opening. The drawn coins wait in m_pendingCoins until PayPending takes them, at the end of the
 * reveal or on leaving the panel, whichever comes first. RefreshContent derives poses and buttons
 * from isChestOpened and couldOpen1Chest.
 */
#include "game/liveops/UIGemsTreasueBox.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"

namespace {

constexpr engine::Vec3 kLabelPlace{-13, 39, 0};

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}

} // namespace

void UIGemsTreasueBox::OnEnter() {
    UIBasePanel::OnEnter();
    // A reveal still waiting from an earlier showing would otherwise resume in this one and pay
    // out a new draw too early.
    StopAllCoroutines();
    isChestOpened.fill(false);
    couldOpen1Chest = true;
    m_pendingCoins = 0;
    Show(transformGemsToAdd, false);
    RefreshContent();
}

void UIGemsTreasueBox::OnExit() {
    UIBasePanel::OnExit();
    PayPending();
}

void UIGemsTreasueBox::OnButtonChestOpenTaped(int index) {
    UISound::ButtonTaped();
    if (index < 0 || index >= kChests || isChestOpened[static_cast<size_t>(index)] || !couldOpen1Chest) return;
    couldOpen1Chest = false;
    isChestOpened[static_cast<size_t>(index)] = true;
    // The + 1 makes kCoinsMax itself drawable.
    m_pendingCoins = engine::Random::Range(kCoinsMin, kCoinsMax + 1);
    if (engine::SkeletonAnimation* chest = saChests[static_cast<size_t>(index)].Get()) chest->SetAnimation(0, "open", false);
    // Nothing else may be tapped until the coins are in.
    for (const auto& b : buttonsOpenChest)
        if (engine::Button* button = b.Get()) button->SetInteractable(false);
    StartCoroutine(Reward(index));
}

engine::Coroutine UIGemsTreasueBox::Reward(int index) {
    co_await engine::WaitForSeconds(kRevealDelay);
    if (engine::Text* t = textGemsAddCount.Get()) t->SetText("+" + std::to_string(m_pendingCoins));
    engine::GameObject* label = transformGemsToAdd.Get();
    engine::SkeletonAnimation* chest = saChests[static_cast<size_t>(index)].Get();
    if (label && chest) {
        label->SetActive(true);
        // The three chests share one label, so it moves under the opened chest and kLabelPlace
        // counts from there.
        label->SetParent(chest->gameObject(), false);
        label->transform().SetLocalPosition(kLabelPlace);
    }
    UISound::Play("chest_open_short");
    co_await engine::WaitForSeconds(kShowSeconds);
    co_await engine::WaitForSeconds(kPayDelay);
    // Reached 0.5 + 1.3 + 1 = 2.8 seconds after the tap, unless leaving the panel has paid
    // already.
    PayPending();
    Show(transformGemsToAdd, false);
    RefreshContent();
}

void UIGemsTreasueBox::PayPending() {
    const int coins = m_pendingCoins;
    // Cleared before paying, so a second call finds 0 and pays nothing.
    m_pendingCoins = 0;
    if (coins > 0) DataManager::Instance().ChangeCoinsCount(coins);
}

void UIGemsTreasueBox::OnButtonOpenMoreTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::more_gems_chest);
}

void UIGemsTreasueBox::VideoFinished() {
    couldOpen1Chest = true;
    RefreshContent();
}

void UIGemsTreasueBox::RefreshContent() {
    int opened = 0;
    for (int i = 0; i < kChests; ++i) {
        const bool open = isChestOpened[static_cast<size_t>(i)];
        opened += open ? 1 : 0;
        if (engine::SkeletonAnimation* chest = saChests[static_cast<size_t>(i)].Get())
            chest->SetAnimation(0, open ? "standing" : "idle", true);
        if (engine::Button* button = buttonsOpenChest[static_cast<size_t>(i)].Get())
            button->SetInteractable(!open && couldOpen1Chest);
    }
    SetButtons(opened);
}

// With one or two chests open and no opening left, a ready video offers watch and close, and no
// video offers next instead. With all three open only close remains.
void UIGemsTreasueBox::SetButtons(int opened) {
    const bool some = opened >= 1 && opened < kChests;
    const bool ready = SystemNotify::isVideoReady;
    Show(objButtonWatch, some && ready && !couldOpen1Chest);
    Show(objButtonClose, (some && ready && !couldOpen1Chest) || opened == kChests);
    Show(objButtonNext, some && !ready);
}
