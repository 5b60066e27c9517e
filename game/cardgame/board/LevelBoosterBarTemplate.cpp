/*
 * Builds the booster column of the level view and the small effect objects the boosters create.
 * Build registers the effect templates first, then adds the effect components and binds the
 * boosters to the board, and last makes the three buttons that point at them. Each button is wired
 * while inactive and then switched on. The undo button alone also gets an animator and an
 * UndoCtrl, which show and hide it by scale.
 */
#include "game/cardgame/board/LevelBoosterBarTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/BoardBoosters.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/BoosterFirework.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/UndoCtrl.h"
#include "game/cardgame/progression/BoosterButtonTemplate.h"
#include "game/cardgame/progression/BoosterItemSolitaireMatch.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// A column at the right edge, above the matched pile.
constexpr float kColumnX = 360 - 24 - LevelBoosterBarTemplate::kButtonSize / 2;
// The button centres sit at y -110, -228 and -346; with buttons of 104, a step of 118 leaves a gap
// of 14. The column's x is 360 - 24 - 52 = 284.
constexpr float kTopY = -110;
constexpr float kStep = 118;

GameObject* Glow(GameObject* parent, const char* name, float size) {
    engine::Image* img = UiBuilder::Sprite("star_glow", parent, {0, 0}, {size, size}, name);
    // Decoration only: it must not catch taps meant for what lies under it.
    img->SetRaycastTarget(false);
    return img->gameObject();
}

} // namespace

void LevelBoosterBarTemplate::Register() {
    auto add = [](const char* path, std::function<GameObject*(GameObject*)> build) {
        // A path that is already registered keeps its builder, so Register can run for every
        // Build.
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

// The type comes as an int because the header does not declare the enum; it is cast back here.
GameObject* LevelBoosterBarTemplate::BuildButton(GameObject* bar, int typeValue, Vec2 at, BoardBoosters& boosters,
                                                 BoardUndo& undo) {
    const auto type = static_cast<BoosterType>(typeValue);
    const Vec2 size{kButtonSize, kButtonSize};
    GameObject* root = UiBuilder::Box(std::string("Booster").append(BoosterTypeName(type)), bar, at, size);
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<BoosterItemSolitaireMatch>();
    item->type = type;
    item->boosters = Ref<BoardBoosters>(&boosters);
    item->undo = Ref<BoardUndo>(&undo);
    BoosterButtonTemplate::AddParts(root, *item, size);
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
    // Hiding works from any state, but Show starts only from Hidden, so a repeated kShown does not
    // replay the pop. Show scales up over 0.3 s, fires DelayShow at its end and passes on to
    // Shown.
    anim->AddAnyStateTransition("Hidden").WhenInt("status", UndoCtrl::kHidden);
    anim->AddTransition("Hidden", "Show").WhenInt("status", UndoCtrl::kShown);
    anim->SetInteger("status", UndoCtrl::kHidden);
    auto* look = button->AddComponent<UndoCtrl>();
    look->animator = Ref<engine::Animator>(anim);
}
