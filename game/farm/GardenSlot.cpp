/*
 * Keeps one garden slot in step with the progress held by ShelvesModel. Its indices are compared
 * with the model's to place the slot, and each experience change calls RefreshContent, which the
 * concrete slot supplies. CreateArtwork stores the skeleton that Loop and PlayOnce act on; without
 * one, both do nothing.
 */
#include "game/farm/GardenSlot.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

void GardenSlot::Awake() {
    ShelvesModel::Instance().expChangeAction.Add(this, [this] { RefreshContent(); });
}

bool GardenSlot::IsCurrentItem() const {
    const ShelvesModel& m = ShelvesModel::Instance();
    return shelfIndex == m.curShelfIndex && itemIndex == m.shelfItemIndex;
}

GameObject* GardenSlot::GetPointsAddPos() const {
    const Text* text = textPer.Get();
    Transform* parent = text ? text->transform().parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// Falls back to the slot itself when createPos is unset. If the template is missing, sgItem keeps
// its former value.
void GardenSlot::CreateArtwork(float scale, Vec3 at) {
    GameObject* parent = createPos.Get() ? createPos.Get() : gameObject();
    const std::string path = "Prefabs/" + ShelfItemTypeName(itemType);
    GameObject* art = Resources::Instantiate(path, parent);
    if (!art) {
        Log::Warning("GardenSlot: no artwork template " + path);
        return;
    }
    art->transform().SetLocalScale(scale);
    art->transform().SetLocalPosition(at);
    sgItem = Ref<SkeletonAnimation>(art->GetComponentInChildren<SkeletonAnimation>(true));
}

GardenSlot::Place GardenSlot::WhereAmI() const {
    const ShelvesModel& m = ShelvesModel::Instance();
    // Shelves are compared before items, so the item index counts only on the current shelf. With
    // the model at shelf 2, item 3: slot (1, 4) is Done, (2, 3) Current, (2, 4) Later and (3, 0)
    // Locked.
    if (shelfIndex > m.curShelfIndex) return Place::Locked;
    if (shelfIndex < m.curShelfIndex || itemIndex < m.shelfItemIndex) return Place::Done;
    return itemIndex == m.shelfItemIndex ? Place::Current : Place::Later;
}

void GardenSlot::ShowProgress(bool current, float per) {
    Slider* bar = slider.Get();
    if (!bar) return;
    bar->gameObject()->SetActive(current);
    if (!current) return;
    // The bar glides from the value it shows now, while the percentage below jumps at once. That
    // number is rounded down, so 0.999 reads 99% and 100% appears only when per reaches 1.
    Tweens::Float(this, bar->value(), per, kBarTweenSeconds, [ref = Ref<Slider>(bar)](float v) {
        if (Slider* s = ref.Get()) s->SetValue(v);
    });
    if (Text* t = textPer.Get()) t->SetText(std::to_string(static_cast<int>(std::floor(per * 100))) + "%");
}

void GardenSlot::ShowCheck(bool current, bool full, bool placeBarAtCentre) {
    GameObject* check = objCheck.Get();
    Slider* bar = slider.Get();
    if (!current || !full) {
        if (check) check->SetActive(false);
        if (!current) return;
        if (Text* t = textPer.Get()) t->gameObject()->SetActive(true);
        if (bar) {
            // The endless pulse has to be killed first, or it would go on overwriting the scale
            // set here.
            Tweens::Kill(bar->gameObject()->ref());
            bar->transform().SetLocalScale(kFillingScale);
        }
        if (check) {
            Tweens::Kill(check->ref());
            check->transform().SetLocalScale(kFillingScale);
        }
        return;
    }
    if (Text* t = textPer.Get()) t->gameObject()->SetActive(false);
    for (GameObject* go : {bar ? bar->gameObject() : nullptr, check}) {
        if (!go) continue;
        // Already pulsing from an earlier refresh: restarting would jerk it.
        if (Tweens::IsTweening(go->ref())) continue;
        go->transform().SetLocalScale(kFullScale);
        if (go == check) go->SetActive(true);
        Tweens::DOScale(go->transform(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    }
    // Needed for a check that the loop skipped because its pulse was still running.
    if (check) check->SetActive(true);
    if (bar && placeBarAtCentre) bar->transform().SetLocalPosition({0, 0, 0});
}

void GardenSlot::HideBar() {
    if (Slider* bar = slider.Get()) bar->gameObject()->SetActive(false);
}

void GardenSlot::Loop(const std::string& name) {
    if (SkeletonAnimation* sk = sgItem.Get()) sk->SetAnimation(0, name, true);
}

void GardenSlot::PlayOnce(const std::string& name, const std::string& then) {
    SkeletonAnimation* sk = sgItem.Get();
    if (!sk) return;
    sk->SetAnimation(0, name, false);
    if (!then.empty()) sk->AddAnimation(0, then, true, 0);
}
