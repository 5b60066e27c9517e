/*
 * Builds the point labels in code and maps a pair's class to its template path and colour word id.
 * Register walks the table once and stores a factory per path; Build then makes the label and an
 * animator whose event hands over to ScoreAddItem.
 */
#include "game/cardgame/board/ScoreAddItemTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/ScoreAddItem.h"

using engine::PaletteRole;
using engine::UiBuilder;

namespace {

// One row ties a pair class to its template and to the text id of its colour word, with 0 for no
// word.
struct Look {
    MatchType type;
    const char* path;
    int colourTextId;
};
// Row order matters where two classes share a path. Black comes before BlackAgain, so the shared
// template is built with the Black look, which has the colour word and the card colour; the same
// goes for Red. The text ids still differ, 360 against 362.
constexpr Look kLooks[] = {
    {MatchType::Normal, "ScoreAddItemNormal", 0},
    {MatchType::Black, "ScoreAddItemBlack", 360},
    {MatchType::Red, "ScoreAddItemRed", 361},
    {MatchType::BlackAgain, "ScoreAddItemBlack", 362},
    {MatchType::RedAgain, "ScoreAddItemRed", 363},
    {MatchType::PerfectSpade, "ScoreAddItemPerfectSpade", 0},
    {MatchType::PerfectHeart, "ScoreAddItemPerfectHeart", 0},
    {MatchType::PerfectClub, "ScoreAddItemPerfectClub", 0},
    {MatchType::PerfectDiamond, "ScoreAddItemPerfectDiamond", 0},
};

// FillKind and the unnamed value 10 have no row, so they give null; PathFor passes that on and
// ColourTextId turns it into 0.
const Look* Find(MatchType type) {
    for (const Look& l : kLooks)
        if (l.type == type) return &l;
    return nullptr;
}

PaletteRole DigitColour(MatchType look) {
    switch (look) {
    case MatchType::Black: return PaletteRole::CardBlack;
    case MatchType::Red: return PaletteRole::CardRed;
    case MatchType::Normal: return PaletteRole::TextOnButton;
    default: return PaletteRole::Star;
    }
}

// The suit pip a same-suit label carries.
const char* PerfectPip(MatchType look) {
    switch (look) {
    case MatchType::PerfectSpade: return "pip_s";
    case MatchType::PerfectHeart: return "pip_h";
    case MatchType::PerfectClub: return "pip_c";
    case MatchType::PerfectDiamond: return "pip_d";
    default: return nullptr;
    }
}

} // namespace

const char* ScoreAddItemTemplate::PathFor(MatchType type) {
    const Look* l = Find(type);
    return l ? l->path : nullptr;
}

int ScoreAddItemTemplate::ColourTextId(MatchType type) {
    const Look* l = Find(type);
    return l ? l->colourTextId : 0;
}

void ScoreAddItemTemplate::Register() {
    for (const Look& l : kLooks) {
        // Skips the second row of a shared path as well as templates left from an earlier call.
        if (engine::Resources::Has(l.path)) continue;
        const MatchType look = l.type;
        engine::Resources::Register(l.path, [look](engine::GameObject* parent) { return Build(parent, look); });
    }
}

engine::GameObject* ScoreAddItemTemplate::Build(engine::GameObject* parent, MatchType look) {
    engine::GameObject* root = UiBuilder::Box("ScoreAddItem", parent, {0, 0}, {220, 120});
    auto* item = root->AddComponent<ScoreAddItem>();
    // Only these two looks get a word, so textColor stays empty on the others and has to be
    // checked before use.
    if (look == MatchType::Black || look == MatchType::Red) {
        engine::Text* word = UiBuilder::Outlined(UiBuilder::Label(root, "", {0, 40}, {260, 44}, 30, DigitColour(look)));
        word->SetBold(true);
        item->textColor = engine::Ref<engine::Text>(word);
    }
    if (const char* pip = PerfectPip(look)) UiBuilder::Sprite(pip, root, {0, 44}, {44, 44})->SetRaycastTarget(false);
    // The shadow is the same size as the digits but sits 3 to the right and 3 lower, and is
    // created first so that it comes before them among the children.
    engine::Text* shadow = UiBuilder::Label(root, "", {3, -5}, {200, 56}, 44, PaletteRole::TextOutline);
    shadow->SetBold(true);
    item->textShadows.push_back(engine::Ref<engine::Text>(shadow));
    engine::Text* digits = UiBuilder::Outlined(UiBuilder::Label(root, "", {0, -2}, {200, 56}, 44, DigitColour(look)));
    digits->SetBold(true);
    item->textScore = engine::Ref<engine::Text>(digits);

    auto* anim = root->AddComponent<engine::Animator>();
    // The event fires at the very end of Show and names the method that ScoreAddItem registers in
    // Awake; a different spelling would leave the label without its flight.
    anim->AddState("Show", kShowTime).Scale(0.6f, 1.2f, engine::Ease::OutBack).AddEvent(kShowTime, "OnScoreReadyToMove");
    anim->AddState("Idle", 1.0f, true);
    anim->AddTransition("Show", "Idle");
    return root;
}
