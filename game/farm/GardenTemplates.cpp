/*
 * Builds the garden's object trees in code and registers each builder under a resource path, so
 * that instantiating the path runs the builder with the wanted parent. The garden view holds five
 * shelves in a scrolling content; slot groups and artworks are separate templates, and a slot asks
 * for its artwork by type name. Slots and the garden view are created switched off, given their
 * references and only then switched on, because their components may read those references as soon
 * as they wake.
 */
#include "game/farm/GardenTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/farm/Animals4.h"
#include "game/farm/Animals5.h"
#include "game/farm/FlowerItem.h"
#include "game/farm/Flowers.h"
#include "game/farm/GardenFigure.h"
#include "game/farm/PointFeeding.h"
#include "game/farm/ShelfBackgroundController.h"
#include "game/farm/ShelfController.h"
#include "game/farm/ShelfItem.h"
#include "game/farm/ShelvesController.h"

using namespace engine;

namespace {

constexpr float kWidth = 720;
constexpr float kShelfWidth = 680;
// Positions are measured from the middle of the shelf, so this puts the plank's centre 16 above
// the shelf's lower edge.
constexpr float kPlankY = -ShelvesController::kShelfHeight / 2 + 16;
constexpr Vec2 kSlotSize{130, 210};
constexpr float kArtSize = 200;
constexpr float kArtY = -30;
constexpr float kAnimalArtSize = 150;
constexpr float kAnimalArtY = 30;
constexpr float kAnimalStand = -48; // where an animal's figure sits in its artwork: feet on the plank
constexpr Vec2 kBarSize{112, 26};
constexpr Vec2 kCheckSize{72, 72};

GameObject* Quiet(Image* img) {
    img->SetRaycastTarget(false);
    return img->gameObject();
}

// The clips each slot kind plays, with their lengths.
void DefineFlowerClips(SkeletonAnimation& sk, int kind) {
    for (int stage = 1; stage <= 6; ++stage) sk.DefineAnimation(FlowerItem::StageLoop(stage), 1.6f);
    // No clip grows into stage 1, so the times start with stage 2: growing into 2 reads entry 0,
    // into 7 entry 5.
    for (int into = 2; into <= 7; ++into)
        sk.DefineAnimation(FlowerItem::GrowthInto(into), FlowerItem::flowerGrowTimes[into - 2]);
    // The table holds three lengths per flower, in the order boring, happy, standby. Kind counts
    // from 1, so flower 2 starts at row 3 and reads entries 3, 4 and 5.
    const int row = (kind - 1) * 3;
    sk.DefineAnimation("7_boring", FlowerItem::flowerAnimationTimes[row]);
    sk.DefineAnimation("7_happy", FlowerItem::flowerAnimationTimes[row + 1]);
    sk.DefineAnimation("7_standby", FlowerItem::flowerAnimationTimes[row + 2]);
}

void DefineAnimalClips(SkeletonAnimation& sk) {
    sk.DefineAnimation("1_ready", 1.0f);
    sk.DefineAnimation("2_growing", ShelfItem::kGrowSeconds);
    sk.DefineAnimation("3_idle", 2.0f);
}

// Tests from the highest type down, so it depends on the enum listing the sheep before the
// chickens and the cattle before both. A flower would fall through to the cattle sprite; callers
// must pass animals only.
std::string AnimalSprite(ShelfItemType type) {
    const int t = static_cast<int>(type);
    if (t >= static_cast<int>(ShelfItemType::Chicken1)) return "garden_chicken_";
    if (t >= static_cast<int>(ShelfItemType::Sheep1)) return "garden_sheep_";
    return "garden_cattle_";
}

GameObject* Artwork(ShelfItemType type, GameObject* parent) {
    const bool flower = IsFlower(type);
    // Counts from 1, as the flower sprite names do: type 0 gives "garden_flower_1_".
    const int kind = static_cast<int>(type) + 1;
    const std::string prefix = flower ? "garden_flower_" + std::to_string(kind) + "_" : AnimalSprite(type);
    const float size = flower ? kArtSize : kAnimalArtSize;
    // Chickens are drawn low in their square; the slot drops them, so their art is lifted to match.
    const float y = flower ? 0.0f : IsChicken(type) ? kAnimalStand - ShelfItem::kChickenDrop / ShelfItem::kArtworkScale : kAnimalStand;
    // The root carries the skeleton and the picture is its child. GardenSlot::CreateArtwork sets
    // the root's scale and position, so the picture's own offset y survives that.
    GameObject* root = UiBuilder::Box(ShelfItemTypeName(type), parent, {0, 0}, {size, size});
    Image* img = UiBuilder::Sprite(prefix + "1", root, {0, y}, {size, size}, "Figure");
    img->SetRaycastTarget(false);
    GameObject* figure = img->gameObject();
    auto* sk = root->AddComponent<SkeletonAnimation>();
    if (flower)
        DefineFlowerClips(*sk, kind);
    else
        DefineAnimalClips(*sk);
    auto* look = root->AddComponent<GardenFigure>();
    look->spritePrefix = prefix;
    look->isFlower = flower;
    look->image = Ref<Image>(img);
    (void)figure;
    return root;
}

// What flower and animal slots share: the artwork's place, the bar with its percentage, the check.
template <class Item>
Item* Slot(GameObject* group, int i, int count, float artY) {
    // Splits the shelf into equal cells and centres a slot in each. With 5 slots a cell is 136
    // wide and the centres run from -272 to 272; with 4 it is 170 wide and they run from -255 to
    // 255.
    const float step = kShelfWidth / static_cast<float>(count);
    const float x = -kShelfWidth / 2 + step * (static_cast<float>(i) + 0.5f);
    GameObject* go = UiBuilder::Box("Item" + std::to_string(i + 1), group, {x, 0}, kSlotSize);
    // The slot is also returned switched off, so the caller can add the references only its kind
    // has. The caller must then activate it, or it stays hidden.
    go->SetActive(false); // wired before it wakes
    GameObject* art = UiBuilder::Box("CreatePos", go, {0, artY}, {kArtSize, kArtSize});
    GameObject* barGo = UiBuilder::Sliced("bar_back", go, {0, FlowerItem::kBarHighY}, kBarSize, "Slider")->gameObject();
    // Six less in each direction leaves a rim of 3 around the fill, which is 106 by 20.
    Image* fill = UiBuilder::Sprite("bar_fill", barGo, {0, 0}, {kBarSize.x - 6, kBarSize.y - 6}, "fill");
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    auto* bar = barGo->AddComponent<Slider>();
    bar->SetFillImage(fill);
    // The bar only displays progress; the player must not be able to drag it.
    bar->SetInteractable(false);
    Text* per = UiBuilder::Outlined(UiBuilder::Label(barGo, "0%", {0, 0}, kBarSize, Text::kSmallSize, PaletteRole::TextOnButton));
    per->SetRaycastTarget(false);
    Image* checkImg = UiBuilder::Sprite("garden_check", go, {0, FlowerItem::kBarHighY}, kCheckSize, "Check");
    checkImg->gameObject()->AddComponent<Button>();
    // Hidden until ShowCheck turns it on for a full current slot.
    checkImg->gameObject()->SetActive(false);
    auto* item = go->AddComponent<Item>();
    item->slider = Ref<Slider>(bar);
    item->textPer = Ref<Text>(per);
    item->objCheck = checkImg->gameObject()->ref();
    item->createPos = art->ref();
    return item;
}

GameObject* FlowersGroup(GameObject* parent) {
    GameObject* root = UiBuilder::Box("Flowers", parent, {0, 0}, {kShelfWidth, ShelvesController::kShelfHeight});
    auto* group = root->AddComponent<Flowers>();
    for (int i = 0; i < 5; ++i) {
        FlowerItem* item = Slot<FlowerItem>(root, i, 5, kArtY);
        // Only the first flower slot gets the hand; in the others objCardGuide stays empty.
        if (i == 0) {
            GameObject* hint = Quiet(UiBuilder::Sprite("guide_hand", item->gameObject(), {34, 20}, {80, 80}, "CardGuide"));
            hint->SetActive(false);
            item->objCardGuide = hint->ref();
        }
        group->flowerItems[i] = Ref<FlowerItem>(item);
        item->gameObject()->SetActive(true);
    }
    return root;
}

// The pointer to member lets one function fill the slot array of either animal group. N is deduced
// from that array and sets both the number of slots and their spacing, so resizing the array is
// enough to change the layout.
template <class Group, size_t N>
GameObject* AnimalsGroup(GameObject* parent, const char* name, std::array<Ref<ShelfItem>, N> Group::*items) {
    GameObject* root = UiBuilder::Box(name, parent, {0, 0}, {kShelfWidth, ShelvesController::kShelfHeight});
    auto* group = root->AddComponent<Group>();
    for (size_t i = 0; i < N; ++i) {
        ShelfItem* item = Slot<ShelfItem>(root, static_cast<int>(i), static_cast<int>(N), kAnimalArtY);
        GameObject* pen = Quiet(UiBuilder::Sprite("garden_notready", item->gameObject(), {0, kAnimalArtY - 10}, {110, 110}, "NotReady"));
        item->objNotReady = pen->ref();
        (group->*items)[i] = Ref<ShelfItem>(item);
        item->gameObject()->SetActive(true);
    }
    return root;
}

GameObject* Shelf(GameObject* parent, const std::string& name) {
    GameObject* root = UiBuilder::Box(name, parent, {0, 0}, {kWidth, ShelvesController::kShelfHeight});
    Quiet(UiBuilder::Sprite("garden_shelf", root, {0, kPlankY}, {kShelfWidth, 26}, "Plank"));
    // The ground hangs below the shelf, with its top edge 10 above the shelf's lower edge so that
    // the two overlap.
    GameObject* ground = Quiet(UiBuilder::Sprite("garden_ground", root,
                                                 {0, -ShelvesController::kShelfHeight / 2 - ShelvesController::kGroundHeight / 2 + 10},
                                                 {kWidth, ShelvesController::kGroundHeight}, "Bottom"));
    // Being 12 shorter than the shelf and raised by 6, the lock ends level with the shelf's top
    // and leaves the lowest 12 uncovered.
    GameObject* lock = Quiet(UiBuilder::Sprite("garden_lock", root, {0, 6}, {kShelfWidth, ShelvesController::kShelfHeight - 12}, "Lock"));
    auto* shelf = root->AddComponent<ShelfController>();
    shelf->objLock = lock->ref();
    shelf->objBottom = ground->ref();
    return root;
}

GameObject* Garden(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched("Shelves", parent);
    root->SetActive(false); // wired before its first showing builds the shelves
    root->AddComponent<Image>()->SetSprite("garden_backdrop");
    root->AddComponent<Mask>();
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Anchor and pivot both sit at the bottom middle, so a change of height moves the top edge and
    // leaves the ground where it is. The backdrop uses the same pivot.
    GameObject* content = UiBuilder::Pinned("Content", root, {0.5f, 0}, {0, 0}, {kWidth, ShelvesController::kGroundHeight});
    content->transform().SetPivot({0.5f, 0});
    scroll->SetContent(content);
    Image* backdrop = UiBuilder::Sprite("garden_backdrop", content, {0, 0}, {kWidth, 1280}, "Background");
    backdrop->transform().SetPivot({0.5f, 0});
    backdrop->SetRaycastTarget(false);

    auto* garden = root->AddComponent<ShelvesController>();
    garden->createPos = content->ref();
    garden->scrollRect = Ref<ScrollRect>(scroll);
    for (int i = 0; i < 5; ++i)
        garden->bottomFiveShelf[i] =
            Ref<ShelfController>(Shelf(content, "Shelf" + std::to_string(i + 1))->GetComponent<ShelfController>());
    auto* bg = root->AddComponent<ShelfBackgroundController>();
    bg->transformBackground = backdrop->gameObject()->ref();
    bg->transformContent = content->ref();
    auto* feeding = root->AddComponent<PointFeeding>();
    // The garden and the feeding point at each other, so both components must exist before they
    // are linked, and the links must be in place before the root is activated.
    feeding->garden = Ref<ShelvesController>(garden);
    garden->feeding = Ref<PointFeeding>(feeding);
    root->SetActive(true);
    return root;
}

// The first builder registered for a path stays, which makes repeated calls harmless.
void Register(const std::string& path, std::function<GameObject*(GameObject*)> build) {
    if (!Resources::Has(path)) Resources::Register(path, std::move(build));
}

} // namespace

// The leading colons are needed: inside this method a plain Register would name the method itself
// and not the helper above.
void GardenTemplates::Register() {
    ::Register(ShelvesController::kTemplate, Garden);
    ::Register(ShelvesController::kShelfTemplate, [](GameObject* parent) { return Shelf(parent, "Shelf"); });
    ::Register("Prefabs/Flowers", FlowersGroup);
    ::Register("Prefabs/Animals4", [](GameObject* parent) { return AnimalsGroup(parent, "Animals4", &Animals4::Animal4Items); });
    ::Register("Prefabs/Animals5", [](GameObject* parent) { return AnimalsGroup(parent, "Animals5", &Animals5::Animal5Items); });
    for (int t = 0; t < kShelfItemTypeCount; ++t) {
        // Captured by value, because the builder runs long after this loop has ended. The path
        // matches the one GardenSlot::CreateArtwork puts together.
        const auto type = static_cast<ShelfItemType>(t);
        ::Register("Prefabs/" + ShelfItemTypeName(type), [type](GameObject* parent) { return Artwork(type, parent); });
    }
    ::Register(PointFeeding::kPointTemplate, [](GameObject* parent) {
        return Quiet(UiBuilder::Sprite("garden_point", parent, {0, 0}, {56, 56}, PointFeeding::kPointTemplate));
    });
}
