/*
 * Builds three farm scenes from fixed player data: a grown garden, a garden being fed, and the
 * tool buttons with their counters. The two garden scenes first write the shelf progress to the
 * preferences and then share one helper that sets up the canvas and the garden. The tools scene
 * makes its own canvas and needs no garden. All of them change the stored player data they run on.
 */
#include "desktop/FarmCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/farm/FarmWidgetTemplates.h"
#include "game/farm/PickItemModel.h"
#include "game/farm/PointFeeding.h"
#include "game/farm/ShovelItemModel.h"
#include "game/farm/SickleItemModel.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

namespace {

constexpr float kTopAreaHeight = 880;

// The four keys together describe one place in the garden, so they are written together and
// nothing of an earlier position is left over. Shelf, slot and level count from zero.
void Progress(int shelf, int slot, int level, int exp) {
    IPrefs& prefs = Prefs::Get();
    prefs.SetInt(ShelvesModel::kCurShelfKey, shelf);
    prefs.SetInt(ShelvesModel::kItemIndexKey, slot);
    prefs.SetInt(ShelvesModel::kItemLevelKey, level);
    prefs.SetInt(ShelvesModel::kCurExpKey, exp);
}

// The screen the way the level-end panel holds the garden: over the top area of the screen.
ShelvesController* Garden() {
    DataManager::Instance();
    AudioManager::CreatAudioManager();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    GameObject* top = UiBuilder::Pinned("TopArea", canvas, {0.5f, 1}, {0, 0}, {720, kTopAreaHeight});
    GameObject* garden = Resources::Instantiate(ShelvesController::kTemplate, top);
    GameObject* star = UiBuilder::Sprite("icon_star", canvas, {0, -480}, {110, 110}, "StarPos")->gameObject();
    // Stays null when the template gives no object, and callers get that null back.
    auto* shelves = garden ? garden->GetComponent<ShelvesController>() : nullptr;
    // The points need a place to fly from; the star below the garden stands for it.
    if (shelves && shelves->feeding.Get()) shelves->feeding.Get()->startPos = star->ref();
    return shelves;
}

void BuildGrown() {
    // Shelf 4 (a flower shelf) is current: its third flower's fifth step is full.
    const int need = ShelvesModel::GetUpgradeExp(4, 2, 4);
    // The experience equals the need of this same shelf, slot and level, which is what makes the
    // step full. Change the numbers in both calls together.
    Progress(4, 2, 4, need);
    Prefs::Get().SetInt(ShelvesModel::kTotalCountKey, 7);
    Garden();
}

void BuildFeeding() {
    Progress(0, 1, 2, 0);
    // The call takes a difference, not a total: with 1500 points held it adds 4500, with 8000 it
    // takes 2000 away.
    DataManager::Instance().ChangePointsCount(6000 - DataManager::Instance().GetPointsCount());
    ShelvesController* garden = Garden();
    if (!garden) return;
    // The delayed call keeps a Ref and looks the object up again after the second has passed, so
    // it does nothing if the feeding is gone by then.
    const Ref<PointFeeding> feeding = garden->feeding;
    Tweens::DelayedCall(garden, 1.0f, [feeding] {
        if (PointFeeding* f = feeding.Get()) f->StartFeeding();
    });
}

void BuildTools() {
    DataManager& data = DataManager::Instance();
    AudioManager::CreatAudioManager();
    data.ChangeCash(data.GetCurrentCashType(), BigNum(12345.0f));
    // Gems are brought to exactly 37 by their difference, while the cash above is added to what
    // the player already holds.
    data.ChangeBlueGemsCount(37 - data.GetBlueGemsCount());
    PickItemModel::Instance().SetCount(5);
    ShovelItemModel::Instance().SetCount(2);
    SickleItemModel::Instance().SetCount(3);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", canvas, {0, 0}, {720, 1280});
    // The four counters side by side are wider than the screen: shown a little smaller, they keep the safe margins.
    FarmWidgetTemplates::Counters(canvas, {0, 420})->transform().SetLocalScale(0.88f);
    FarmWidgetTemplates::Tools(canvas, {0, -420});
}

} // namespace

void FarmCheckScene::Register() {
    SceneManager::Get().Register(kToolsName, BuildTools);
    SceneManager::Get().Register(kName, BuildGrown);
    SceneManager::Get().Register(kFeedName, BuildFeeding);
}
