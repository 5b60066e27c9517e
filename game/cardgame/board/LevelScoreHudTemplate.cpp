/*
 * Builds the score HUD as object trees in code and wires the parts to each other through Ref
 * fields, so they need no lookups by name later. Build first registers the templates spawned
 * during play, then creates the score keeper, then the visible parts under one hud box, and last
 * the undo and the booster bar. That order matters: the coin bonus and the undo take the keeper,
 * the undo also takes the bonus, and the booster bar takes the undo.
 */
#include "game/cardgame/board/LevelScoreHudTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/BoardUndo.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/Combo.h"
#include "game/cardgame/board/LevelBoosterBarTemplate.h"
#include "game/cardgame/board/PointsItem.h"
#include "game/cardgame/board/ScoreAddItemTemplate.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/cardgame/board/StarProgress.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// The HUD band under the top margin of the 720 x 1280 canvas.
constexpr float kBandY = 560;
// The size also places the star anchors: half the width, 180, is the bar's right end, because
// child positions count from the bar's centre.
constexpr Vec2 kBarSize{360, 30};
// 560 - 58 = 502, so the bar moves with the band when kBandY is changed.
constexpr float kBarY = kBandY - 58;

// The text starts as "0", which stays on screen until the owning component writes its first value.
engine::Text* Number(GameObject* parent, Vec2 pos, Vec2 size, int fontSize) {
    engine::Text* t = UiBuilder::Outlined(UiBuilder::Label(parent, "0", pos, size, fontSize, PaletteRole::TextOnButton));
    t->SetBold(true);
    return t;
}

// The image keeps its full size and shows progress through its fill amount, starting empty at 0.
// It takes no raycasts, so it can't catch a pointer meant for something else.
engine::Image* Filled(const char* sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    engine::Image* fill = UiBuilder::Sprite(sprite, parent, pos, size);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

} // namespace

// Safe to repeat: Build calls it for each view it makes, and the Has checks leave a template that
// is already registered as it is.
void LevelScoreHudTemplate::Register() {
    ScoreAddItemTemplate::Register();
    if (!engine::Resources::Has(CoinBonus::kGoldTemplate))
        engine::Resources::Register(CoinBonus::kGoldTemplate, BuildGoldPiece);
    // A registered factory receives only the parent, so the lambda supplies the size and the
    // object name that BuildGlow also needs.
    if (!engine::Resources::Has(CoinBonus::kGoldEffect))
        engine::Resources::Register(CoinBonus::kGoldEffect,
                                    [](GameObject* parent) { return BuildGlow(parent, 90, CoinBonus::kGoldEffect); });
    if (!engine::Resources::Has(StarProgress::kSparkleTemplate))
        engine::Resources::Register(StarProgress::kSparkleTemplate, [](GameObject* parent) {
            return BuildGlow(parent, 120, StarProgress::kSparkleTemplate);
        });
}

// Returns the hud box, but the keeper and the undo are children of the view beside it, so hiding
// or destroying the returned object does not touch those two.
GameObject* LevelScoreHudTemplate::Build(GameObject* view, SolitaireMatch& board) {
    Register();
    // The keeper sits at the view's origin, so a card's place on the table is a label's place.
    GameObject* keeperObj = GameObject::Create("SolitareMatchScore", view);
    auto* keeper = keeperObj->AddComponent<SolitareMatchScore>();
    GameObject* hud = UiBuilder::Box("ScoreHud", view, {0, 0}, {720, 1280});

    UiBuilder::Sliced("panel_inset", hud, {0, kBandY - 20}, {400, 130}, "ScorePanel")->SetRaycastTarget(false);
    UiBuilder::Label(hud, "Score", {0, kBandY + 28}, {200, 30}, 24, PaletteRole::TextOnPanel);
    engine::Text* counter = Number(hud, {0, kBandY - 4}, {240, 50}, 44);
    counter->gameObject()->SetName("TextScore");
    keeper->textScore = Ref<engine::Text>(counter);

    GameObject* points = UiBuilder::Box("PointsItem", hud, {-262, kBandY}, {180, 60});
    UiBuilder::Outlined(UiBuilder::Label(points, "Points", {-40, 0}, {100, 36}, 24, PaletteRole::TextOnButton));
    auto* pointsItem = points->AddComponent<PointsItem>();
    pointsItem->text = Ref<engine::Text>(Number(points, {46, 0}, {80, 44}, 30));

    BuildStars(hud);
    keeper->combo = Ref<Combo>(BuildCombo(hud));
    BuildCoinBonus(hud, counter->gameObject());
    // BuildCoinBonus returns nothing, so its component is looked up under the hud. The result is
    // used without a check, which holds only while the bar is built before this line.
    auto* bonus = hud->GetComponentInChildren<CoinBonus>(true);
    bonus->gameScore = Ref<SolitareMatchScore>(keeper);

    // The keeper and the bonus are assigned before Bind, so the undo is complete by the time it is
    // tied to the board.
    auto* undo = GameObject::Create("BoardUndo", view)->AddComponent<BoardUndo>();
    undo->score = Ref<SolitareMatchScore>(keeper);
    undo->coinBonus = Ref<CoinBonus>(bonus);
    undo->Bind(board);
    LevelBoosterBarTemplate::Build(view, board, *undo);
    return hud;
}

// Builds one anchor per star holding three layers: the grey icon, a glow that starts hidden, and
// the animated gold star. The bar's arrays are parallel, so index i must mean the same star in
// starsPos, objStarLight, transformStars and starAni.
void LevelScoreHudTemplate::BuildStars(GameObject* hud) {
    GameObject* barObj = UiBuilder::Box("StarProgress", hud, {0, kBarY}, kBarSize);
    auto* bar = barObj->AddComponent<StarProgress>();
    bar->rootTransform = barObj->ref();
    UiBuilder::Sliced("bar_back", barObj, {0, 0}, kBarSize, "BarBack")->SetRaycastTarget(false);
    bar->progress = Ref<engine::Image>(Filled("bar_fill_gold", barObj, {0, 0}, kBarSize));
    for (int i = 0; i < StarProgress::kStars; ++i) {
        // The first two anchors move to their targets' places; the third stays at the bar's end.
        GameObject* anchor = GameObject::Create("StarPos" + std::to_string(i), barObj);
        anchor->transform().SetLocalPosition({kBarSize.x / 2, 1.8f, 0});
        bar->starsPos[i] = anchor->ref();
        UiBuilder::Sprite("icon_star_off", anchor, {0, 0}, {48, 48}, "StarOff")->SetRaycastTarget(false);
        engine::Image* light = UiBuilder::Sprite("star_glow", anchor, {0, 0}, {84, 84}, "StarLight");
        light->SetRaycastTarget(false);
        light->gameObject()->SetActive(false);
        bar->objStarLight[i] = light->gameObject()->ref();
        GameObject* aniObj = GameObject::Create("StarAni", anchor);
        // The star is a child of the animated object rather than of the anchor, so the pop scales
        // it alone and leaves the grey icon and the glow at their size.
        engine::Image* star = UiBuilder::Sprite("icon_star", aniObj, {0, 0}, {52, 52}, "Star");
        star->SetRaycastTarget(false);
        bar->transformStars[i] = star->gameObject()->ref();
        auto* ani = aniObj->AddComponent<engine::Animator>();
        // The animation holds a Ref and checks it on use, so a star destroyed in mid-animation is
        // skipped.
        Ref<GameObject> starRef = star->gameObject()->ref();
        ani->AddState("Idle", 0);
        // The scale rises to 1.4 at t = 0.6 and falls back in a straight line: t = 0.3 gives 0.7,
        // t = 0.8 gives 1.2 and t = 1 gives 1.4 - 0.4 = 1, the resting size.
        ani->AddState("Top", 0.5f).OnApply([starRef](float t) {
            // Pops past its size and settles.
            if (GameObject* s = starRef.Get()) s->transform().SetLocalScale(t < 0.6f ? t / 0.6f * 1.4f : 1.4f - (t - 0.6f));
        });
        ani->AddAnyStateTransition("Top").OnTrigger("topStar");
        aniObj->SetActive(false);
        bar->starAni[i] = Ref<engine::Animator>(ani);
    }
    // Has to come after the loop, when the refs of all stars are filled in.
    bar->Reset();
}

// The animator sits on the Banner child, so its scaling covers the red and the black look together
// and leaves the outer Combo object alone. Both looks lie at the same spot, and the one that is
// active gives the banner its colour.
Combo* LevelScoreHudTemplate::BuildCombo(GameObject* hud) {
    GameObject* comboObj = UiBuilder::Box("Combo", hud, {226, kBandY - 120}, {200, 72});
    GameObject* banner = GameObject::Create("Banner", comboObj);
    auto* combo = comboObj->AddComponent<Combo>();
    auto variant = [&](const char* sprite, const char* name) {
        engine::Image* img = UiBuilder::Sprite(sprite, banner, {0, 0}, {200, 72}, name);
        img->SetRaycastTarget(false);
        return img->gameObject();
    };
    GameObject* red = variant("combo_banner_red", "Red");
    GameObject* black = variant("combo_banner_black", "Black");
    combo->objRed = red->ref();
    combo->objBlack = black->ref();
    combo->textRedCount = Ref<engine::Text>(Number(red, {0, 0}, {160, 56}, 40));
    combo->textBlackCount = Ref<engine::Text>(Number(black, {0, 0}, {160, 56}, 40));
    // Only one look may show at a time; red is the one left active at the start.
    black->SetActive(false);
    auto* anim = banner->AddComponent<engine::Animator>();
    anim->keepStateOnDisable = true;
    // The moving states end at the scale of the state they lead to: Out ends at 0 like Hidden,
    // while In and Bump end at 1 like Shown. A change to one of these end values would make the
    // banner jump.
    anim->AddState("Hidden", 0).Scale(0, 0);
    anim->AddState("Out", 0.2f).Scale(1, 0, engine::Ease::InQuad);
    anim->AddState("In", 0.25f).Scale(0, 1, engine::Ease::OutBack);
    anim->AddState("Bump", 0.25f).Scale(1.35f, 1, engine::Ease::OutQuad);
    anim->AddState("Shown", 0).Scale(1, 1);
    // The "status" integer alone picks the state. The transitions start from any state, so a new
    // status can cut into a running animation without a route through the others.
    anim->AddAnyStateTransition("Hidden").WhenInt("status", ComboState::kHidden);
    anim->AddAnyStateTransition("Out").WhenInt("status", ComboState::kOut);
    anim->AddAnyStateTransition("In").WhenInt("status", ComboState::kFirst);
    anim->AddAnyStateTransition("Shown").WhenInt("status", ComboState::kSwitched);
    anim->AddAnyStateTransition("Bump").WhenInt("status", ComboState::kSecond);
    anim->SetInteger("status", ComboState::kHidden);
    combo->animator = Ref<engine::Animator>(anim);
    return combo;
}

void LevelScoreHudTemplate::BuildCoinBonus(GameObject* hud, GameObject* goldTarget) {
    // Between the score panel's edge and the right safe margin, coin and all, so neither covers the other.
    const Vec2 size{96, 26};
    // The bar spans x 240 to 336. The coin is centred 54 to the left of the bar's centre and is 48
    // wide, so it reaches down to 210. That leaves 10 to the score panel's edge at 200 and 24 to
    // the canvas edge at 360.
    GameObject* barObj = UiBuilder::Box("CoinBonus", hud, {288, kBandY}, size);
    UiBuilder::Sliced("bar_back", barObj, {0, 0}, size, "BarBack")->SetRaycastTarget(false);
    engine::Image* fill = Filled("bar_fill", barObj, {0, 0}, size);
    UiBuilder::Sprite("icon_coin", barObj, {-size.x / 2 - 6, 0}, {48, 48}, "Coin")->SetRaycastTarget(false);
    auto* bonus = barObj->AddComponent<CoinBonus>();
    bonus->slider = Ref<engine::Image>(fill);
    bonus->goldPos = goldTarget->ref();
}

GameObject* LevelScoreHudTemplate::BuildGoldPiece(GameObject* parent) {
    engine::Image* coin = UiBuilder::Sprite("icon_coin", parent, {0, 0}, {44, 44}, CoinBonus::kGoldTemplate);
    coin->SetRaycastTarget(false);
    return coin->gameObject();
}

// The scale runs for 0.5 s and the fade starts at 0.4 s, so the two overlap briefly and the glow
// is fully transparent after 0.9 s. The tweens do not destroy the object; its lifetime is up to
// the code that creates it.
GameObject* LevelScoreHudTemplate::BuildGlow(GameObject* parent, float size, const char* name) {
    engine::Image* glow = UiBuilder::Sprite("star_glow", parent, {0, 0}, {size, size}, name);
    glow->SetRaycastTarget(false);
    GameObject* obj = glow->gameObject();
    engine::Tweens::DOScale(obj->transform(), 1.6f, 0.5f).From().SetEase(engine::Ease::OutQuad);
    // Both fade callbacks hold this Ref, so a glow destroyed before the fade ends yields a default
    // colour on reading and ignores the write.
    engine::Ref<engine::Image> image(glow);
    engine::Tweens::ToAlpha(obj, [image] { return image ? image->color() : engine::Color(); },
                            [image](engine::Color c) {
                                if (auto* i = image.Get()) i->SetColor(c);
                            },
                            0.0f, 0.5f)
        .SetDelay(0.4f);
    return obj;
}
