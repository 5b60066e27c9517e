#include "game/cardgame/board/LevelBoosterBarTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/BoosterFirework.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/UndoCtrl.h"
#include "game/cardgame/progression/BoosterItemSolitaireMatch.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// A column at the right edge, above the matched pile.
constexpr float kColumnX = 360 - 24 - LevelBoosterBarTemplate::kButtonSize / 2;
constexpr float kTopY = -110;
constexpr float kStep = 118;

engine::Text* Small(GameObject* parent, Vec2 pos, Vec2 size) {
    engine::Text* t = UiBuilder::Outlined(UiBuilder::Label(parent, "", pos, size, 24, PaletteRole::TextOnButton));
    t->SetBold(true);
    return t;
}

GameObject* Glow(GameObject* parent, const char* name, float size) {
    engine::Image* img = UiBuilder::Sprite("star_glow", parent, {0, 0}, {size, size}, name);
    img->SetRaycastTarget(false);
    return img->gameObject();
}

} // namespace

void LevelBoosterBarTemplate::Register() {
    auto add = [](const char* path, std::function<GameObject*(GameObject*)> build) {
        if (!engine::Resources::Has(path)) engine::Resources::Register(path, std::move(build));
    };
    add(BoardBoosters::kBackLight, [](GameObject* p) { return Glow(p, BoardBoosters::kBackLight, 190); });
    add(BoosterFirework::kBlast, [](GameObject* p) { return Glow(p, BoosterFirework::kBlast, 170); });
    add(BoosterFirework::kRocket, BuildRocket);
}

GameObject* LevelBoosterBarTemplate::BuildRocket(GameObject* parent) {
    engine::Image* img = UiBuilder::Sprite("firework_rocket", parent, {0, 0}, {36, 72}, BoosterFirework::kRocket);
    img->SetRaycastTarget(false);
    return img->gameObject();
}

GameObject* LevelBoosterBarTemplate::Build(GameObject* view, SolitaireMatch& board, BoardUndo& undo) {
    Register();
    GameObject* parts = GameObject::Create("Boosters", view);
    parts->AddComponent<BoosterFirework>();
    auto* boosters = parts->AddComponent<BoardBoosters>();
    boosters->Bind(board);
    // At the view's origin, so a button's place is a place on the open pile's and table's roots.
    GameObject* bar = GameObject::Create("BoosterBar", view);
    BuildButton(bar, static_cast<int>(BoosterType::Wild), {kColumnX, kTopY}, *boosters, undo);
    BuildButton(bar, static_cast<int>(BoosterType::Fireworks), {kColumnX, kTopY - kStep}, *boosters, undo);
    AddUndoLook(BuildButton(bar, static_cast<int>(BoosterType::Undo), {kColumnX, kTopY - 2 * kStep}, *boosters, undo));
    return bar;
}

GameObject* LevelBoosterBarTemplate::BuildButton(GameObject* bar, int typeValue, Vec2 at, BoardBoosters& boosters,
                                                 BoardUndo& undo) {
    const auto type = static_cast<BoosterType>(typeValue);
    const char* icons[] = {"", "", "", "icon_booster_wild", "icon_booster_fireworks", "icon_booster_undo"};
    const Vec2 size{kButtonSize, kButtonSize};
    GameObject* root = UiBuilder::Box(std::string("Booster").append(BoosterTypeName(type)), bar, at, size);
    root->SetActive(false); // wired before its first refresh
    engine::Image* slot = UiBuilder::Sprite("booster_slot", root, {0, 0}, size, "Slot");
    auto* button = slot->gameObject()->AddComponent<engine::Button>();
    engine::Image* icon = UiBuilder::Sprite(icons[typeValue], root, {0, 4}, {76, 76}, "Icon");
    icon->SetRaycastTarget(false);

    auto* item = root->AddComponent<BoosterItemSolitaireMatch>();
    item->type = type;
    item->buttonBooster = Ref<engine::Button>(button);
    item->booterItemsImage = Ref<engine::Image>(icon);
    item->boosters = Ref<BoardBoosters>(&boosters);
    item->undo = Ref<BoardUndo>(&undo);

    GameObject* have = UiBuilder::Box("HaveBooster", root, {36, 36}, {48, 48});
    UiBuilder::Sprite("icon_booster_badge", have, {0, 0}, {48, 48}, "Badge")->SetRaycastTarget(false);
    item->textHaveCount = Ref<engine::Text>(Small(have, {0, 0}, {60, 34}));
    item->haveBooster = have->ref();

    GameObject* none = UiBuilder::Box("NoBooster", root, {0, -44}, {100, 34});
    UiBuilder::Sliced("panel_inset", none, {0, 0}, {100, 34}, "Tag")->SetRaycastTarget(false);
    engine::Image* coin = UiBuilder::Sprite("icon_coin", none, {-32, 0}, {30, 30}, "Coin");
    coin->SetRaycastTarget(false);
    item->objNoCoins = coin->gameObject()->ref();
    engine::Text* price = UiBuilder::Label(none, "", {12, 0}, {70, 30}, 24, PaletteRole::TextOnPanel);
    price->SetBold(true);
    item->textNoPrice = Ref<engine::Text>(price);
    item->noBoooster = none->ref();

    GameObject* unlimited = UiBuilder::Box("Unlimited", root, {0, -44}, {110, 34});
    UiBuilder::Sprite("icon_clock", unlimited, {-40, 0}, {30, 30}, "Clock")->SetRaycastTarget(false);
    item->textUnlimitedTime = Ref<engine::Text>(Small(unlimited, {14, 0}, {84, 30}));
    item->objUnlimited = unlimited->ref();

    engine::Image* mask = UiBuilder::Sprite("", root, {0, 0}, size, "UIMask");
    mask->SetColor(engine::Color::Black(0.35f));
    mask->SetRaycastTarget(false);
    mask->gameObject()->SetActive(false);
    item->objUIMask = mask->gameObject()->ref();
    root->SetActive(true);
    return root;
}

void LevelBoosterBarTemplate::AddUndoLook(GameObject* button) {
    auto* anim = button->AddComponent<engine::Animator>();
    anim->keepStateOnDisable = true;
    anim->AddState("Hidden", 0).Scale(0, 0);
    anim->AddState("Show", 0.3f).Scale(0, 1, engine::Ease::OutBack).AddEvent(0.3f, "DelayShow");
    anim->AddState("Shown", 0).Scale(1, 1);
    anim->AddTransition("Show", "Shown");
    anim->AddAnyStateTransition("Hidden").WhenInt("status", UndoCtrl::kHidden);
    anim->AddTransition("Hidden", "Show").WhenInt("status", UndoCtrl::kShown);
    anim->SetInteger("status", UndoCtrl::kHidden);
    auto* look = button->AddComponent<UndoCtrl>();
    look->animator = Ref<engine::Animator>(anim);
}
