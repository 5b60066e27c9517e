/*
 * Drives one flower's animation from the shared shelves model. RefreshContent works out whether
 * the flower is done, current or still to come and passes a level and a status to
 * ChangeItemStatus, which ignores a repeat and otherwise replaces what is running. A tap on the
 * check raises the model's level and starts Grow, which invokes actionGrowFinish at its end. A
 * done flower runs Bloom until its coroutines are stopped.
 */
#include "game/farm/FlowerItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "game/app/UISound.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

std::string FlowerItem::StageLoop(int stage) { return std::to_string(stage) + "_"; }
std::string FlowerItem::GrowthInto(int stage) { return std::to_string(stage - 1) + "_" + std::to_string(stage); }

void FlowerItem::Awake() {
    GardenSlot::Awake();
    shelvesModel = &ShelvesModel::Instance();
    if (GameObject* check = objCheck.Get())
        if (auto* button = check->GetComponent<Button>()) button->onClick.Add(this, [this] { OnButtonDoneTaped(); });
}

void FlowerItem::OnEnable() {
    // The loops stopped when the garden was hidden; the next refresh starts them again.
    lastStatus = FlowerStatus::invalid;
    lastLevel = -1;
}

void FlowerItem::CreatContent() {
    if (!shelvesModel) shelvesModel = &ShelvesModel::Instance();
    itemType = ShelvesModel::GetShelftItemType(shelfIndex, itemIndex);
    CreateArtwork(kArtworkScale, {0, 0, 0});
    // Forgets what was shown, so that the next refresh animates the new artwork even if level and
    // status are the same.
    lastStatus = FlowerStatus::invalid;
    lastLevel = -1;
}

void FlowerItem::RefreshContent() {
    const ShelvesModel& m = ShelvesModel::Instance();
    const float per = m.GetCurrentPer();
    const Place place = WhereAmI();
    if (place == Place::Done) ChangeItemStatus(ShelvesModel::kFlowerSteps, FlowerStatus::blossom);
    if (place == Place::Current) ChangeItemStatus(m.shelfItemLevel, FlowerStatus::receiveSeed);
    if (place == Place::Later) ChangeItemStatus(0, FlowerStatus::receiveSeed);
    const bool current = place == Place::Current;
    ShowProgress(current, per);
    ShowCheck(current, per >= 1.0f, true);
    if (current)
        if (Slider* bar = slider.Get()) {
            // The bar sits at 60 for levels below 4 and at -55 from level 4 on; the check is then
            // put in the same place.
            const Vec3 at = bar->transform().localPosition();
            bar->transform().SetLocalPosition({at.x, m.shelfItemLevel < kLowBarFromLevel ? kBarHighY : kBarLowY, at.z});
            if (GameObject* check = objCheck.Get()) check->transform().SetLocalPosition(bar->transform().localPosition());
        }
    ShowFirstTimeHint(current && per >= 1.0f);
}

// Only the first slot of the first shelf shows this hint, and only until a check has been tapped,
// which OnButtonDoneTaped stores in Prefs.
void FlowerItem::ShowFirstTimeHint(bool full) {
    GameObject* hint = objCardGuide.Get();
    if (!hint || shelfIndex != 0 || itemIndex != 0) return;
    const bool show = full && Prefs::Get().GetInt(kCheckTapedKey, 0) == 0;
    hint->SetActive(show);
    if (!show) return;
    // Lifted out of the slot so that it draws above the neighbouring slots.
    Transform* parent = hint->transform().parent();
    Transform* grand = parent ? parent->parent() : nullptr;
    // Once lifted, the hint's parent is no longer this slot, so later refreshes leave it where it
    // is.
    if (grand && parent->gameObject() == gameObject()) hint->SetParent(grand->gameObject(), true);
}

void FlowerItem::ChangeItemStatus(int level, FlowerStatus status) {
    if (status == lastStatus && level == lastLevel) return;
    lastStatus = status;
    lastLevel = level;
    if (SkeletonAnimation* sk = sgItem.Get())
        sk->transform().SetLocalPosition({0, level == 0 ? kSeedDrop : 0.0f, 0});
    // Ends Bloom's endless loop or an unfinished Grow before the new status takes over; a Grow
    // stopped here does not reach its finish call.
    StopAllCoroutines();
    switch (status) {
    // Levels count from 0 and stages from 1, so level 3 loops "4_".
    case FlowerStatus::receiveSeed: Loop(StageLoop(level + 1)); break;
    case FlowerStatus::growing: StartCoroutine(Grow(level)); break;
    case FlowerStatus::blossom: StartCoroutine(Bloom()); break;
    case FlowerStatus::invalid: break;
    }
}

// Needs a level of at least 1, since the times are indexed with one less. Level 2 plays "2_3" with
// the loop "3_" to follow and waits 1.033 s; the last level plays its growth, pauses, then plays
// the happy clip before the finish call.
Coroutine FlowerItem::Grow(int currentLevel) {
    HideBar();
    if (currentLevel < ShelvesModel::kFlowerSteps) {
        PlayOnce(GrowthInto(currentLevel + 1), StageLoop(currentLevel + 1));
        co_await WaitForSeconds(flowerGrowTimes[currentLevel - 1]);
    } else {
        PlayOnce(GrowthInto(ShelvesModel::kFlowerSteps + 1));
        co_await WaitForSeconds(kLastGrowPause);
        PlayOnce("7_happy");
        co_await WaitForSeconds(flowerGrowTimes[ShelvesModel::kFlowerSteps - 1]);
    }
    ShelvesController::actionGrowFinish.Invoke();
}

Coroutine FlowerItem::Bloom() {
    // Each flower type owns three entries: type 1 starts at index 3 and gets 4.4, 3.067 and 3.067
    // s. The 21 entries cover types 0 to 6.
    const int row = static_cast<int>(itemType) * 3;
    const float boring = flowerAnimationTimes[row], happy = flowerAnimationTimes[row + 1],
                standby = flowerAnimationTimes[row + 2];
    while (true) {
        // The + 1 makes kMaxStandby itself possible, giving 5 to 14 standby rounds. They are
        // waited out in whole clip lengths so that the next clip does not cut one off.
        const int k = Random::Range(kMinStandby, kMaxStandby + 1);
        Loop("7_standby");
        for (int i = 0; i < k; ++i) co_await WaitForSeconds(standby);
        const bool isHappy = Random::Range(0, 2) == 0;
        PlayOnce(isHappy ? "7_happy" : "7_boring");
        co_await WaitForSeconds(isHappy ? happy : boring);
    }
}

void FlowerItem::OnButtonDoneTaped() {
    UISound::ButtonTaped();
    if (GameObject* check = objCheck.Get()) check->SetActive(false);
    if (GameObject* hint = objCardGuide.Get()) hint->SetActive(false);
    Prefs::Get().SetInt(kCheckTapedKey, 1);
    ShelvesModel& m = ShelvesModel::Instance();
    if (!IsCurrentItem() || !m.LevelUp()) return;
    if (m.shelfItemLevel > 0) {
        UISound::Play("flower_grow");
        ChangeItemStatus(m.shelfItemLevel, FlowerStatus::growing);
    } else {
        UISound::Play("flower_grow_big");
        // A level of 0 after a successful LevelUp is taken as a finished flower, so the full step
        // count stands in for it; Grow could not index its times with 0.
        ChangeItemStatus(ShelvesModel::kFlowerSteps, FlowerStatus::growing);
    }
}
