/*
 * Runs one chest from its drop to its payout, with m_stage as the gate between the steps: ShowUp
 * leads to ReadyToOpen, the open tap starts Open, which ends in ReadyToClaim, and the claim tap
 * moves on to Claimed. A tap that comes in another stage moves nothing forward. OnEnter fixes
 * which chest is shown and reads its rewards for the cards, and TakeRewards decides at the claim
 * whether they are paid. ShowUp and Open run as the panel's own coroutines, while FlyCoins is
 * hosted by the anchor that the coins fly to.
 */
#include "game/liveops/UIChestOpenSolitaire.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/app/GemEndPos.h"
#include "game/app/UISound.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/LevelChestModel.h"
#include "game/liveops/StarChestModel.h"

using engine::GameObject;
using engine::Tweens;
using engine::WaitForSeconds;

namespace {

constexpr float kButtonGrowSeconds = 0.3f;
constexpr float kCoinGap = 0.05f;
constexpr float kCoinGrowSeconds = 0.1333f;
// Slightly longer than the 0.1333 s of growing, so the two scale tweens on a coin do not overlap.
constexpr float kCoinFlyDelay = 0.15f;
constexpr float kCoinFlySeconds = 1.1833f;
// A coin lands 0.15 + 1.1833 = 1.3333 s after it appears; the longer life keeps it until the
// landing callback has had its turn.
constexpr float kCoinLife = 1.4833f;
constexpr float kCoinScale = 1.5f;
constexpr float kCoinLandScale = 1.2f;
constexpr float kCoinDepth = -30;
constexpr int kCoinSpread = 30;
constexpr float kSparkleLife = 5.5f;

// The scale drops to zero before the object is activated, so the button does not flash at full
// size before it grows.
void Grow(const engine::Ref<GameObject>& obj) {
    GameObject* o = obj.Get();
    if (!o) return;
    o->transform().SetLocalScale(0);
    o->SetActive(true);
    Tweens::DOScale(o->transform(), 1.0f, kButtonGrowSeconds).SetEase(engine::Ease::OutBack);
}

void Hide(const engine::Ref<GameObject>& obj) {
    if (GameObject* o = obj.Get()) o->SetActive(false);
}

void Play(engine::SkeletonAnimation* chest, const char* animation) {
    if (chest) chest->SetAnimation(0, animation, false);
}

} // namespace

engine::SkeletonAnimation* UIChestOpenSolitaire::Chest() const {
    return m_starChest ? purpleChestSA.Get() : blueChestSA.Get();
}

void UIChestOpenSolitaire::OnEnter() {
    UIBasePanel::OnEnter();
    // A coroutine left from an earlier opening would go on changing the stage and the buttons of
    // this one.
    StopAllCoroutines();
    m_starChest = chestType != 0;
    // A request that arrives together with the star chest is dropped, since the static flag is
    // cleared either way.
    m_recordLevelChest = !m_starChest && recordLevelChest;
    recordLevelChest = false;
    m_chestNumber = LevelChestModel::ChestOfLevel(LevelDataManager::Instance().CurrentLevel());
    m_stage = Stage::ShowingUp;
    for (engine::SkeletonAnimation* chest : {blueChestSA.Get(), purpleChestSA.Get()})
        if (chest) chest->transform().SetLocalScale(0);
    for (int i = 0; i < kCards; ++i) {
        if (engine::Animator* card = animatorCards[static_cast<size_t>(i)].Get()) {
            card->SetEnabled(false);
            card->gameObject()->SetActive(false);
        }
    }
    if (engine::SkeletonAnimation* blue = blueChestSA.Get()) blue->gameObject()->SetActive(!m_starChest);
    if (engine::SkeletonAnimation* purple = purpleChestSA.Get()) purple->gameObject()->SetActive(m_starChest);
    ReadRewards();
    StartCoroutine(ShowUp());
}

void UIChestOpenSolitaire::OnExit() { UIBasePanel::OnExit(); }

// Fills m_rewards and the card faces from the model of the chest shown. A missing icon or text
// only leaves its card blank; the reward is stored all the same.
void UIChestOpenSolitaire::ReadRewards() {
    for (int i = 0; i < kCards; ++i) {
        Reward& r = m_rewards[static_cast<size_t>(i)];
        if (m_starChest) {
            StarChestModel& star = StarChestModel::Instance();
            r = {star.GetItemType(i), star.GetItemCount(i)};
        } else {
            const LevelChestModel& level = LevelChestModel::Instance();
            r = {level.GetItemType(m_chestNumber, i), level.GetItemCount(m_chestNumber, i)};
        }
        if (GameItems* icon = gameItems[static_cast<size_t>(i)].Get()) icon->SetItem(r.kind);
        if (engine::Text* t = textItemCounts[static_cast<size_t>(i)].Get()) t->SetText("+" + std::to_string(r.count));
    }
}

engine::Coroutine UIChestOpenSolitaire::ShowUp() {
    Hide(objButtonOpen);
    Hide(objButtonClaim);
    engine::SkeletonAnimation* chest = Chest();
    if (chest) chest->transform().SetLocalScale(0);
    co_await WaitForSeconds(0.7f);
    UISound::Play("chest_land");
    // The chest is fetched again after each wait, because the object behind the Ref may have gone
    // in the meantime.
    if ((chest = Chest())) {
        chest->ClearTrack(0);
        Play(chest, "whereabouts");
    }
    co_await WaitForSeconds(0.2f);
    // Until now the chest had scale zero, so the first 0.2 s of its animation pass unseen.
    if ((chest = Chest())) chest->transform().SetLocalScale(m_starChest ? kStarChestScale : kLevelChestScale);
    co_await WaitForSeconds(1.0f);
    Grow(objButtonOpen);
    // Opening is allowed 0.7 + 0.2 + 1.0 = 1.9 s after the entry, 0.9 s before the standby
    // animation starts.
    m_stage = Stage::ReadyToOpen;
    co_await WaitForSeconds(0.9f);
    Play(Chest(), "standby");
}

void UIChestOpenSolitaire::OnButtonOpenTaped() {
    UISound::ButtonTaped();
    if (m_stage != Stage::ReadyToOpen) return;
    m_stage = Stage::Opening;
    // ShowUp may still be waiting to play standby, which would replace the opening animation on
    // the same track.
    StopAllCoroutines();
    StartCoroutine(Open());
}

void UIChestOpenSolitaire::ShowCard(int i) {
    engine::Animator* card = animatorCards[static_cast<size_t>(i)].Get();
    if (!card) return;
    card->SetEnabled(true);
    card->gameObject()->SetActive(true);
}

// Counted from the tap, the cards turn up at 0.8, 1.4 and 2.333 s, and the claim button follows at
// 2.966 s. The chest's animations are started between them on the same clock, so changing one wait
// shifts everything after it.
engine::Coroutine UIChestOpenSolitaire::Open() {
    if (GameObject* open = objButtonOpen.Get()) {
        // The callback holds its own Ref to the button and nothing of the panel, so Hide simply
        // finds no object if the button is gone before it has shrunk.
        const engine::Ref<GameObject> ref = objButtonOpen;
        Tweens::DOScale(open->transform(), 0.0f, kButtonGrowSeconds).OnComplete([ref] { Hide(ref); });
    }
    if (engine::SkeletonAnimation* chest = Chest()) {
        chest->ClearTracks();
        Play(chest, "oppen1");
    }
    co_await WaitForSeconds(0.8f);
    ShowCard(0);
    UISound::Play("chest_open");
    co_await WaitForSeconds(0.3f);
    Play(Chest(), "oppen2");
    co_await WaitForSeconds(0.3f);
    UISound::Play("chest_open");
    ShowCard(1);
    co_await WaitForSeconds(0.633f);
    Play(Chest(), "oppen2");
    co_await WaitForSeconds(0.3f);
    ShowCard(2);
    UISound::Play("chest_open");
    co_await WaitForSeconds(0.633f);
    Play(Chest(), "box");
    Grow(objButtonClaim);
    m_stage = Stage::ReadyToClaim;
}

bool UIChestOpenSolitaire::TakeRewards() {
    if (m_starChest) {
        StarChestModel& star = StarChestModel::Instance();
        if (!star.IsFull()) return false;
        // The cards were read from the chest being emptied; a later chest has other items.
        for (int i = 0; i < kCards; ++i) m_rewards[static_cast<size_t>(i)] = {star.GetItemType(i), star.GetItemCount(i)};
        star.SetOpened();
        return true;
    }
    // A level chest opened without the widget's request is neither checked nor marked here, so it
    // pays whatever its record says.
    if (!m_recordLevelChest) return true;
    LevelChestModel& level = LevelChestModel::Instance();
    if (level.IsOpened(m_chestNumber)) return false;
    level.SetOpened(m_chestNumber);
    return true;
}

void UIChestOpenSolitaire::OnButtonClaimTaped() {
    if (m_stage != Stage::ReadyToClaim) return;
    // The stage changes before the panel closes, so a second tap during the closing is turned away
    // and cannot pay again.
    m_stage = Stage::Claimed;
    OnCloseButtonTaped();
    if (!TakeRewards()) {
        engine::Log::Warning("Chest claim refused: the chest is no longer due");
        return;
    }
    for (const Reward& r : m_rewards) {
        engine::Log::Info(std::string(GameItems::Name(r.kind)) + "=" + std::to_string(r.count));
        GameItems::AddItem(r.kind, r.count);
    }
    if (!m_starChest) return;
    // The anchor hosts the flight because this panel has just been closed; FlyCoins is static and
    // uses no member of it.
    if (GemEndPos* anchor = GemEndPos::Instance()) anchor->StartCoroutine(FlyCoins(engine::Ref<GemEndPos>(anchor)));
}

// The coins start 0.05 s apart, so with eight of them the last appears after about 0.35 s. The
// anchor is looked up anew for each coin; once it is gone, the loop only waits out its remaining
// turns.
engine::Coroutine UIChestOpenSolitaire::FlyCoins(engine::Ref<GemEndPos> anchor) {
    for (int n = 0; n < kCoins; ++n) {
        GemEndPos* end = anchor.Get();
        GameObject* coin = end ? engine::Resources::Instantiate("Coin", end->gameObject()) : nullptr;
        if (coin) {
            const GameObject* start = end->posStart.Get();
            engine::Vec3 at = start ? start->transform().localPosition() : engine::Vec3{};
            at.x += static_cast<float>(engine::Random::Range(-kCoinSpread, kCoinSpread));
            at.y += static_cast<float>(engine::Random::Range(-kCoinSpread, kCoinSpread));
            at.z = kCoinDepth;
            engine::Transform& t = coin->transform();
            t.SetLocalPosition(at);
            t.SetLocalScale(0);
            Tweens::DOScale(t, kCoinScale, kCoinGrowSeconds);
            Tweens::DOScale(t, kCoinLandScale, kCoinFlySeconds).SetDelay(kCoinFlyDelay);
            // Coins are created under the anchor's object, so local zero is the anchor itself.
            Tweens::DOLocalMove(t, {0, 0, 0}, kCoinFlySeconds)
                .SetDelay(kCoinFlyDelay)
                .SetEase(engine::Ease::InBack)
                .OnComplete([anchor] {
                    UISound::Play("gold_coin_collect");
                    GemEndPos* e = anchor.Get();
                    if (GameObject* sparkle = e ? engine::Resources::Instantiate("particle_add_gold_effect", e->gameObject()) : nullptr) {
                        sparkle->transform().SetLocalPosition({0, 0, 0});
                        GameObject::Destroy(sparkle, kSparkleLife);
                    }
                });
            GameObject::Destroy(coin, kCoinLife);
        }
        co_await WaitForSeconds(kCoinGap);
    }
}
