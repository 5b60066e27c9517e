/*
 * Plays the opening of the box and pays on the claim. OnEnter copies the model's reward into three
 * lists that share one index, and OpenSequence then shows a tile for each entry in turn before the
 * claim button appears. Payment happens in ClosePanel through the model, so the copies serve the
 * display alone.
 */
#include "game/liveops/UIRewardsOpen.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/Rewards.h"

namespace {

constexpr float kGrowSeconds = 0.1f, kTurnSeconds = 0.05f, kSettleSeconds = 0.05f;
} // namespace

// Of four tiles the first settles at (-170, 200), the second at (-50, 250) and the last at (190,
// 200), so the two ends sit 50 lower.
engine::Vec2 UIRewardsOpen::SlotOf(int index, int count) {
    const bool end = index == 0 || index == count - 1;
    return {120.0f * static_cast<float>(index) - 170.0f, end ? 200.0f : 250.0f};
}

void UIRewardsOpen::OnEnter() {
    UIBasePanel::OnEnter();
    // A box left unclaimed still has its tiles, which would mix with the new ones.
    DestroyTiles();
    ViewShow::Set(claimBtn, false);
    if (engine::SkeletonAnimation* box = rewardsBox.Get()) box->gameObject()->SetActive(false);
    items.clear();
    itemsCount.clear();
    itemsUnlimitedSeconds.clear();
    // For another source the lists stay empty and the claim button hidden.
    if (panelType != UIPanelType::UIDailyWin) return;
    const RewardItems& list = DailyWinModel::Instance().rewards;
    for (int i = 0; i < list.GetItemsCount(); ++i) {
        items.push_back(list.GetItem(i));
        itemsCount.push_back(list.GetItemCount(i));
        itemsUnlimitedSeconds.push_back(list.GetUnlimitedTime(i));
        engine::Log::Debug(std::string(GameItems::Name(items.back())) + "--" + std::to_string(itemsCount.back()) + "--" +
                           std::to_string(itemsUnlimitedSeconds.back()) + "------UIRewardsOpen");
    }
    StartCoroutine(OpenSequence());
}

engine::Coroutine UIRewardsOpen::OpenSequence() {
    if (engine::SkeletonAnimation* box = rewardsBox.Get()) {
        box->gameObject()->SetActive(true);
        box->SetAnimation(0, kOpenAnimation, false);
    }
    co_await engine::WaitForSeconds(kChestSeconds);
    // Each tile is awaited for 0.2 + 0.05 + 0.05 = 0.3 seconds, so four tiles bring the claim
    // button 0.8 + 1.2 = 2 seconds after the chest starts.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) co_await ShowTile(i);
    ViewShow::Set(claimBtn, true);
}

engine::Coroutine UIRewardsOpen::ShowTile(int index) {
    const size_t i = static_cast<size_t>(index);
    engine::GameObject* view = engine::Resources::Instantiate(Rewards::kTemplate, gameObject());
    Rewards* tile = view ? view->GetComponent<Rewards>() : nullptr;
    // Without a tile the entry is skipped on screen, but the model still pays it.
    if (!tile) co_return;
    engine::Transform& t = view->transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale(0.1f);
    tile->Init(itemsCount[i], itemsUnlimitedSeconds[i], items[i], false);
    // The icon stays hidden until the tile has turned.
    if (GameItems* icon = tile->item.Get()) icon->gameObject()->SetActive(false);
    rewardItems.emplace_back(tile);
    const engine::Vec2 slot = SlotOf(index, static_cast<int>(items.size()));
    engine::Tweens::DOScale(t, 1.0f, kGrowSeconds);
    engine::Tweens::DOLocalMove(t, {slot.x, slot.y, 0}, kGrowSeconds);
    co_await engine::WaitForSeconds(0.2f);
    // The flat canvas shows the quarter turn about the upright axis as the tile's width closing.
    engine::Tweens::DOScaleX(t, 0.0f, kTurnSeconds).SetEase(engine::Ease::Linear);
    engine::Tweens::DOLocalRotate(t, 15, kTurnSeconds).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kTurnSeconds);
    // The width is 0 at this moment, so the icon appears unseen and seems to be on the tile's
    // other side.
    if (GameItems* icon = tile->item.Get()) icon->gameObject()->SetActive(true);
    engine::Tweens::DOScaleX(t, 1.0f, kTurnSeconds).SetEase(engine::Ease::Linear);
    engine::Tweens::DOLocalRotate(t, 0, kTurnSeconds).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kTurnSeconds);
    engine::Tweens::DOScale(t, 1.0f, kSettleSeconds).SetEase(engine::Ease::InBack);
    engine::Tweens::DOLocalMove(t, {slot.x, slot.y, 0}, kSettleSeconds).SetEase(engine::Ease::InQuad);
}

void UIRewardsOpen::DestroyTiles() {
    for (const engine::Ref<Rewards>& tile : rewardItems)
        if (Rewards* r = tile.Get()) engine::GameObject::Destroy(r->gameObject());
    rewardItems.clear();
}

void UIRewardsOpen::ClosePanel() {
    // Hidden before paying, so the button offers no second claim while the panel closes.
    ViewShow::Set(claimBtn, false);
    DestroyTiles();
    if (panelType == UIPanelType::UIDailyWin) DailyWinModel::Instance().GrantReward();
    OnCloseButtonTaped();
}
