/*
 * Drives an animal slot from covered pen to grown animal. Refreshing derives the status from the
 * slot's place and the step's progress, and ChangeItemStatus turns it into visibility and
 * animation. Only the tap on the check enters the growing status, after the model has moved on;
 * the end of the growth is announced through ShelvesController::actionGrowFinish.
 */
#include "game/farm/ShelfItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/UISound.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

void ShelfItem::Awake() {
    GardenSlot::Awake();
    if (GameObject* check = objCheck.Get())
        if (auto* button = check->GetComponent<Button>()) button->onClick.Add(this, [this] { OnButtonDoneTaped(); });
}

void ShelfItem::OnEnable() {
    // A growth cut short by hiding the garden is shown afresh at the next refresh.
    lastStatus = AnimalStatus::invalid;
}

void ShelfItem::CreatContent() {
    itemType = ShelvesModel::GetShelftItemType(shelfIndex, itemIndex);
    CreateArtwork(kArtworkScale, {0, IsChicken(itemType) ? kChickenDrop : 0.0f, 0});
    lastStatus = AnimalStatus::invalid;
}

void ShelfItem::RefreshContent() {
    const float per = ShelvesModel::Instance().GetCurrentPer();
    const Place place = WhereAmI();
    if (place == Place::Done) ChangeItemStatus(AnimalStatus::finished);
    // A current slot at 1500 of 2000 points stays covered; at 2000 the animal appears and waits
    // for the tap.
    if (place == Place::Current) ChangeItemStatus(per >= 1.0f ? AnimalStatus::canGrow : AnimalStatus::receiveSeed);
    if (place == Place::Later) ChangeItemStatus(AnimalStatus::receiveSeed);
    const bool current = place == Place::Current;
    ShowProgress(current, per);
    ShowCheck(current, per >= 1.0f, false);
}

void ShelfItem::ChangeItemStatus(AnimalStatus status) {
    // Refreshes repeat the same status, and going on would restart the animation.
    if (status == lastStatus) return;
    lastStatus = status;
    const bool covered = status == AnimalStatus::receiveSeed;
    if (GameObject* pen = objNotReady.Get()) pen->SetActive(covered);
    if (SkeletonAnimation* sk = sgItem.Get()) {
        sk->gameObject()->SetActive(!covered);
        sk->SetTimeScale(1);
    }
    // Must come before the switch, or it would also stop the Grow started there.
    StopAllCoroutines();
    switch (status) {
    case AnimalStatus::canGrow: Loop("1_ready"); break;
    case AnimalStatus::growing: StartCoroutine(Grow()); break;
    case AnimalStatus::finished: Loop("3_idle"); break;
    default: break;
    }
}

Coroutine ShelfItem::Grow() {
    HideBar();
    PlayOnce("2_growing", "3_idle");
    co_await WaitForSeconds(kGrowSeconds);
    // Kept last: the shelves refresh on this event, which changes the status and thereby stops
    // this coroutine.
    ShelvesController::actionGrowFinish.Invoke();
}

void ShelfItem::OnButtonDoneTaped() {
    // LevelUp refuses a step that is not full and otherwise advances the saved progress at once,
    // so hiding the garden during the animation loses nothing.
    if (!IsCurrentItem() || !ShelvesModel::Instance().LevelUp()) return;
    ChangeItemStatus(AnimalStatus::growing);
    UISound::Play("flower_grow_big");
    if (GameObject* check = objCheck.Get()) check->SetActive(false);
}
