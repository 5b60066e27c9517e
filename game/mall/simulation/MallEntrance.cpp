/*
 * Adds a mall button to a view and opens the mall screen over it. Both the entrance and the home
 * button go through SetShown, which asks ScreenOf for the screen, so the first tap builds it and
 * later taps only switch it on or off. The screen keeps its state between visits, since hiding
 * does not destroy it.
 */
#include "game/mall/simulation/MallEntrance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/UISound.h"
#include "game/mall/simulation/CashBigIcon.h"
#include "game/mall/simulation/MallScreen.h"

using namespace engine;

namespace {

constexpr Vec2 kButton{150, 150};

void SetShown(const Ref<GameObject>& view, bool shown) {
    if (GameObject* screen = MallEntrance::ScreenOf(view.Get())) screen->SetActive(shown);
}

} // namespace

GameObject* MallEntrance::ScreenOf(GameObject* view) {
    if (!view) return nullptr;
    const std::string name(MallScreen::kTemplate);
    // MallScreen::Build names its root after the template, which is how the screen built earlier
    // is found here and not built twice.
    if (GameObject* screen = view->FindChild(name)) return screen;
    GameObject* screen = Resources::Instantiate(name, view);
    if (!screen) return nullptr;
    // Built hidden, so that ScreenOf can be called without opening the screen; SetShown decides
    // that afterwards.
    screen->SetActive(false);
    // The screen's way back.
    const float m = UICoordinates::kSafeMargin;
    GameObject* home = UiBuilder::Pinned("ButtonHome", screen, {0, 0}, {m, m + 130}, {110, 110});
    // The offset counts from the pinned corner: 55 is half of 110, which centres the body in its
    // box.
    Image* body = UiBuilder::Sliced("button_secondary", home, {55, 55}, {110, 110}, "body");
    UiBuilder::Sprite("icon_home", body->gameObject(), {0, 0}, {72, 72}, "icon")->SetRaycastTarget(false);
    // The handler holds a Ref to the view and resolves it at tap time. ScreenOf returns null for a
    // null view, and the tap then changes nothing.
    body->gameObject()->AddComponent<Button>()->onClick.Add(body, [ref = view->ref()] {
        UISound::ButtonTaped();
        SetShown(ref, false);
    });
    return screen;
}

void MallEntrance::AddTo(GameObject* view) {
    if (!view) return;
    // The template must be known before the first tap instantiates it; a registration already
    // present is kept.
    if (!Resources::Has(std::string(MallScreen::kTemplate))) MallScreen::Register();
    const float m = UICoordinates::kSafeMargin;
    GameObject* entrance = UiBuilder::Pinned(kButtonName, view, {1, 1}, {-m, -m}, kButton);
    // Pinned at the top right corner, so the centre of the 150 box lies at -75, -75.
    Image* body = UiBuilder::Sliced("button_primary", entrance, {-kButton.x / 2, -kButton.y / 2}, kButton, "body");
    UiBuilder::Sprite(CashBigIcon::GetCashSprite(0), body->gameObject(), {0, 16}, {88, 88}, "icon")->SetRaycastTarget(false);
    Text* caption = UiBuilder::Outlined(UiBuilder::Label(body->gameObject(), MultiLanguage::GetLanguageStringById(kMallText),
                                                         {0, -50}, {140, 40}, Text::kSmallSize, PaletteRole::TextOnButton));
    caption->SetBestFit(true, 16);
    caption->SetRaycastTarget(false);
    body->gameObject()->AddComponent<Button>()->onClick.Add(body, [ref = view->ref()] {
        UISound::ButtonTaped();
        SetShown(ref, true);
    });
}
