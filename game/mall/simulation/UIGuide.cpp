/*
 * Keeps one hand object on the target of the furthest pending tutorial step. Start subscribes
 * RefreshGuide to the step-finished event and runs it once. A refresh fills empty targets from the
 * first floor and store, asks PointedStep for a step, then moves the hand and shows or hides it.
 */
#include "game/mall/simulation/UIGuide.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/ClerkManager.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/StoreController.h"

// A later match overwrites an earlier one, so with steps 1 and 3 both pending and targeted the
// result is 3.
int UIGuide::PointedStep(const std::array<bool, kGuideTypeCount>& hasTarget) {
    const DataManager& data = DataManager::Instance();
    int pointed = -1;
    for (int i = 0; i < kGuideTypeCount; ++i) {
        const auto step = static_cast<GUIDE_TYPE>(i);
        if (hasTarget[static_cast<size_t>(i)] && data.IsGuideReady(step) && !data.IsGuideFinish(step)) pointed = i;
    }
    return pointed;
}

void UIGuide::Start() {
    DataManager::Instance().guideFinishAction.Add(this, [this] { RefreshGuide(); });
    RefreshGuide();
}

// The first store's targets exist once the tower has built it.
void UIGuide::FindStationTargets() {
    FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance();
    if (!tower) return;
    // Fills only an empty slot, so a target already written by a panel is kept.
    const auto fill = [this](GUIDE_TYPE step, engine::GameObject* target) {
        engine::Ref<engine::GameObject>& slot = guideTransforms[static_cast<size_t>(step)];
        if (!slot.Get() && target) slot = target->ref();
    };
    if (Floor* floor = tower->GetFloor(0)) fill(GUIDE_TYPE::open_first_store, floor->gameObject()->FindChild("ButtonByCash"));
    if (FloorStoreOpenMananger::openLayerCount < 1) return;
    StoreController* store = tower->GetStoreController(0);
    if (!store) return;
    fill(GUIDE_TYPE::GUIDE_UPGRADE_STORE, store->objUpgradeButton.Get());
    if (ClerkManager* clerk = store->clerkManagers[0].Get()) fill(GUIDE_TYPE::GUIDE_COLLECT_MONEY, clerk->cash.Get());
}

void UIGuide::RefreshGuide() {
    engine::GameObject* hand = skeletonGraphic.Get();
    if (!hand) return;
    FindStationTargets();
    std::array<bool, kGuideTypeCount> hasTarget{};
    for (size_t i = 0; i < hasTarget.size(); ++i) hasTarget[i] = guideTransforms[i].Get() != nullptr;
    const int step = PointedStep(hasTarget);
    if (step >= 0) PlaceOn(*hand, *guideTransforms[static_cast<size_t>(step)].Get());
    hand->SetActive(step >= 0);
}

// The hand sits on the middle of the target's top edge and then moves with the target.
void UIGuide::PlaceOn(engine::GameObject& hand, engine::GameObject& target) {
    if (auto* skeleton = hand.GetComponent<engine::SkeletonAnimation>()) {
        skeleton->SetAnimation(0, "guide_big", false);
        skeleton->SetAnimation(0, "guide", true);
    }
    hand.transform().SetLocalScale(1.0f);
    // The hand first becomes a sibling of the target, so that the target's local position can be
    // used for it directly. With y 40 and height 60 the hand goes to y 70.
    hand.SetParent(target.parent());
    const engine::Vec3 at = target.transform().localPosition();
    hand.transform().SetLocalPosition({at.x, at.y + target.transform().size().y / 2, at.z});
    hand.SetParent(&target, true);
    // Set again so that the scale is 1 under the new parent too.
    hand.transform().SetLocalScale(1.0f);
}
