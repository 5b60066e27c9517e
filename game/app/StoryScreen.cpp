/*
 * Builds the story screen in code: a canvas with a background, one box per entry of kPages, and
 * two buttons in the same place. The StoryPages component on the canvas root receives references
 * to them all and from then on decides what shows. Finally the curtain is created and its
 * animation started.
 */
#include "game/app/StoryScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/CurtainTemplate.h"
#include "game/app/SceneChange.h"
#include "game/app/StoryPages.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

constexpr int kTextContinue = 54;
constexpr int kTextStart = 390;

// One story page: a picture and one or two lines, given as text ids.
struct Page {
    const char* picture;
    int firstText;
    int secondText; // 0: none
};
constexpr Page kPages[] = {{"story_farm", 391, 0}, {"story_meteor", 392, 393}, {"story_help", 394, 0}};

// A story line in the panel's own text colour.
Text* PageText(GameObject* page, int textId, float y) {
    // Wrapping lets a long translation run onto a second line within the 560 width. The outline
    // width of 0 leaves the text plain.
    Text* t = ViewWidgets::CardText(page, textId, {0, y}, {560, 90}, Text::kBodySize);
    t->SetWrap(true);
    t->SetColor(Palette::Of(PaletteRole::TextOnPanel));
    t->SetOutline(Palette::Of(PaletteRole::TextOutline), 0);
    return t;
}

GameObject* BuildPage(GameObject* root, const Page& p, int index) {
    GameObject* page = UiBuilder::Box("page" + std::to_string(index), root, {0, 60}, {640, 980});
    UiBuilder::Sliced("panel_plain", page, {0, 0}, {640, 980}, "frame");
    UiBuilder::Sprite(p.picture, page, {0, 150}, {580, 580}, "picture");
    PageText(page, p.firstText, -250);
    // The second line sits 100 below the first, which clears its height of 90.
    if (p.secondText != 0) PageText(page, p.secondText, -350);
    return page;
}

// Both buttons share position and handler; StoryPages::Show keeps just one of them active, so they
// do not overlap on screen.
GameObject* StoryButton(GameObject* root, const std::string& name, const std::string& sprite, int textId,
                        StoryPages* story) {
    GameObject* go = UiBuilder::Sliced(sprite, root, {0, -520}, {360, 110}, name)->gameObject();
    auto* button = go->AddComponent<Button>();
    button->onClick.Add(button, [ref = Ref<StoryPages>(story)] {
        if (StoryPages* s = ref.Get()) s->OnButtonNextTaped();
    });
    ViewWidgets::CardText(go, textId, {0, 0}, {320, 80}, Text::kButtonSize);
    return go;
}

} // namespace

void StoryScreen::Build() {
    GameObject* root = ViewWidgets::CanvasRoot("StoryCanvas");
    UiBuilder::Sprite("bg_sky", root, {0, 0}, UICoordinates::Size(), "background");
    auto* story = root->AddComponent<StoryPages>();
    int index = 0;
    // The pages are added in story order, because StoryPages turns them by index. They and the
    // buttons have to be in place before its Start shows page 0.
    for (const Page& p : kPages) story->pages.push_back(BuildPage(root, p, index++)->ref());
    story->nextButton = StoryButton(root, "ButtonContinue", "button_secondary", kTextContinue, story)->ref();
    story->lastButton = StoryButton(root, "ButtonStart", "button_primary", kTextStart, story)->ref();
    // The story opens from under the curtain, which takes the player on at its end.
    if (GameObject* curtain = Resources::Instantiate(CurtainTemplate::kPath))
        curtain->GetComponent<SceneChange>()->ShowAnimation();
}
