/*
 * Builds the widget trees of four panels in code and leaves references to the changing parts in
 * each panel's fields, which the panel's own methods fill and switch later. Register pairs each
 * builder with its panel type. The two settings builders share CommonBody and Links, then add
 * their own last row of buttons and the advert banner. Captions are mostly text ids; the language
 * names and the help lines are literal strings. Taps reach the panel through a Ref that is checked
 * at the time of the tap.
 */
#include "game/app/SettingsPanelTemplates.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/Language.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIHelp.h"
#include "game/app/UILanguage.h"
#include "game/app/UISetting.h"
#include "game/app/UISettingSolitaire.h"

using namespace engine;

namespace {

// Card texts.
constexpr int kMoreGamesText = 2, kRemoveAdsText = 4, kRateUsText = 9, kShareText = 39, kExitText = 255,
              kHelpText = 382, kYourNameText = 379, kLanguageCardText = 3, kGoalText = 333;
// Mall texts.
constexpr int kSettingsText = 71, kSoundText = 72, kMusicText = 73, kLanguageText = 74;

// The row positions below are worked out against these sizes: button rows lie 116 apart, which
// leaves 20 between buttons 96 high.
constexpr Vec2 kBody{620, 980};
constexpr Vec2 kSwitch{136, 136};
constexpr Vec2 kWide{260, 96};

// Each language by its own name, in language order.
constexpr std::array<std::string_view, Language::kCount> kLanguageNames{
    "English",  "Español", "Português", "العربية",    "Français", "日本語",     "Deutsch", "한국어",    "हिन्दी",
    "中文",     "Русский", "Türkçe",    "Tiếng Việt", "اردو",     "Українська", "فارسی",   "ไทย",       "Српски",
    "Ελληνικά", "Română",  "Magyar",    "Čeština",    "Lietuvių", "Беларуская", "Polski",  "Български", "Italiano",
};

// Wraps a member function as a tap handler. It captures a Ref, not the reference itself, so a tap
// that comes when the panel can no longer be reached does nothing. P is deduced from both
// arguments, so they must name the same class.
template <class P>
std::function<void()> Call(P& panel, void (P::*handler)()) {
    Ref<P> owner(&panel);
    return [owner, handler] {
        if (P* p = owner.Get()) (p->*handler)();
    };
}

// The button is made with an empty caption, and its child Text is then given the card text. This
// relies on PanelTemplate::Button creating that Text even for an empty caption.
template <class P>
Button* CardButton(GameObject* body, P& panel, void (P::*handler)(), int text, Vec2 pos, const char* sprite) {
    Button* b = PanelTemplate::Button(body, sprite, "", pos, kWide, Call(panel, handler));
    PanelTemplate::CardText(b->GetComponentInChildren<Text>(), text);
    return b;
}

// The label ignores raycasts, so it does not take taps from what lies near it.
Text* SmallLabel(GameObject* parent, Vec2 pos) {
    Text* t = PanelTemplate::Line(parent, "", pos, {180, 40}, Text::kSmallSize);
    t->SetRaycastTarget(false);
    return t;
}

// A round switch showing one of two faces; the faces are what the panel turns on and off.
GameObject* Switch(GameObject* body, SettingsPanel& panel, void (SettingsPanel::*handler)(), Vec2 pos,
                   const char* onSprite, const char* offSprite, Ref<GameObject>& on, Ref<GameObject>& off) {
    // The button's own image is only the round backing. Both faces are its children, and neither
    // is hidden here: FillSwitches turns one on and the other off when the panel opens.
    Button* b = PanelTemplate::IconButton(body, "button_secondary", pos, kSwitch, Call(panel, handler));
    b->GetComponent<Image>()->SetType(Image::Type::Sliced);
    on = UiBuilder::Sprite(onSprite, b->gameObject(), {0, 0}, {88, 88})->gameObject()->ref();
    off = UiBuilder::Sprite(offSprite, b->gameObject(), {0, 0}, {88, 88})->gameObject()->ref();
    // With the faces out of raycasts, a tap on the icon lands on the button's backing image.
    for (GameObject* face : {on.Get(), off.Get()}) face->GetComponent<Image>()->SetRaycastTarget(false);
    return b->gameObject();
}

// Builds the row with the avatar, the name and the edit button, and over it the name entry box.
// The box and the row share the same y, so the box covers the row when OnButtonEditName shows it.
void Profile(GameObject* body, SettingsPanel& panel) {
    constexpr float y = 300;
    Button* avatar = PanelTemplate::IconButton(body, "icon_avatar", {-200, y}, {120, 120},
                                               Call(panel, &SettingsPanel::OnButtonEditAvatarTaped));
    // The badge is a child of the avatar button, so it keeps its place on the corner if the button
    // moves. FillName decides whether it shows.
    Image* tip = UiBuilder::Sprite("circle", avatar->gameObject(), {46, 46}, {32, 32}, "objNewAvatarTip");
    tip->SetColor(Palette::Of(PaletteRole::Warning));
    tip->SetRaycastTarget(false);
    panel.objNewAvatarTip = tip->gameObject()->ref();
    Text* name = PanelChrome::Label(body, "", {20, y}, {300, 60}, Text::kBodySize, PaletteRole::TextOnPanel);
    // A long name shrinks to fit its 300 wide label, but not below the small size.
    name->SetBestFit(true, Text::kSmallSize);
    name->SetBold(true);
    panel.textUserName = Ref<Text>(name);
    PanelTemplate::IconButton(body, "icon_edit", {226, y}, {88, 88}, Call(panel, &SettingsPanel::OnButtonEditName));

    // The name entry box lies over the row while it shows.
    GameObject* box = UiBuilder::Sliced("panel_inset", body, {0, y}, {580, 130}, "objNameInput")->gameObject();
    GameObject* field = UiBuilder::Box("inputField", box, {-50, 0}, {440, 80});
    auto* input = field->AddComponent<InputField>();
    Text* entered = PanelChrome::Label(field, "", {0, 0}, {440, 70}, Text::kBodySize, PaletteRole::TextOnPanel);
    input->SetTextComponent(entered);
    // The hint has the same place and size as the entered text, so the two line up; only its
    // colour sets it apart.
    Text* hint = PanelTemplate::CardText(
        PanelChrome::Label(field, "", {0, 0}, {440, 70}, Text::kBodySize, PaletteRole::PanelInsetEdge), kYourNameText);
    input->SetPlaceholder(hint->gameObject());
    // The text passed in is ignored, because OnInputEnd reads the field itself. The tick button
    // ends in OnInputEnd too, so both ways of finishing cut and store the name alike.
    input->onEndEdit.Add(input, [owner = Ref<SettingsPanel>(&panel)](const std::string&) {
        if (SettingsPanel* p = owner.Get()) p->OnInputEnd();
    });
    panel.inputField = Ref<InputField>(input);
    PanelTemplate::IconButton(box, "icon_check", {230, 0}, {88, 88}, Call(panel, &SettingsPanel::OnButtonEditDone));
    panel.objNameInput = box->ref();
    // Hidden only after its parts are built and stored; OnButtonEditName shows it and OnInputEnd
    // hides it again.
    box->SetActive(false);
}

// Three equal buttons 190 apart, with their labels 94 lower: the buttons end at 130 - 68 = 62 and
// the labels start at 36 + 20 = 56, which leaves a gap of 6.
void Switches(GameObject* body, SettingsPanel& panel) {
    constexpr float y = 130;
    Switch(body, panel, &SettingsPanel::OnButtonSoundTadped, {-190, y}, "icon_sound", "icon_sound_off", panel.soundOn,
           panel.soundOff);
    Switch(body, panel, &SettingsPanel::OnButtonMusicTadped, {0, y}, "icon_music", "icon_music_off", panel.musicOn,
           panel.musicOff);
    Button* language = PanelTemplate::IconButton(body, "lang_1", {190, y}, kSwitch,
                                                 Call(panel, &SettingsPanel::OnButtonLanguageTadped));
    // This is the button's own image, so FillLanguage changes the face of the button by setting
    // its sprite. The "lang_1" given above only stands until then.
    panel.languageImage = Ref<Image>(language->GetComponent<Image>());
    Text* code =
        PanelChrome::Label(language->gameObject(), "", {0, 0}, {120, 70}, Text::kTitleSize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(code)->SetRaycastTarget(false);
    panel.languageCode = Ref<Text>(code);
    // The order matters: FillLanguage looks up element currentLanguage - 1, so "lang_1" has to be
    // element 0.
    for (int i = 1; i <= Language::kCount; ++i) panel.languageSprites.push_back("lang_" + std::to_string(i));
    PanelTemplate::MallText(SmallLabel(body, {-190, y - 94}), kSoundText);
    PanelTemplate::MallText(SmallLabel(body, {0, y - 94}), kMusicText);
    PanelTemplate::MallText(SmallLabel(body, {190, y - 94}), kLanguageText);
}

// The more-games button carries the number of other games on a red badge.
GameObject* Links(GameObject* body, SettingsPanel& panel) {
    CardButton(body, panel, &SettingsPanel::OnButtonRateUsTadped, kRateUsText, {-140, -80}, "button_primary");
    Button* more =
        CardButton(body, panel, &SettingsPanel::OnButtonMoreGamesTadped, kMoreGamesText, {140, -80}, "button_primary");
    Image* badge = UiBuilder::Sprite("circle", more->gameObject(), {118, 36}, {48, 48}, "objMoreGamesTips");
    badge->SetColor(Palette::Of(PaletteRole::Warning));
    badge->SetRaycastTarget(false);
    // The "0" is a placeholder that RefreshContent overwrites with the real count, hiding the
    // badge when that is 0.
    Text* count =
        PanelChrome::Label(badge->gameObject(), "0", {0, 0}, {44, 40}, Text::kSmallSize, PaletteRole::TextOnButton);
    count->SetRaycastTarget(false);
    panel.textTips = Ref<Text>(UiBuilder::Outlined(count));
    CardButton(body, panel, &SettingsPanel::OnButtonShareTadped, kShareText, {-140, -196}, "button_secondary");
    CardButton(body, panel, &SettingsPanel::OnButtonHelpTadped, kHelpText, {140, -196}, "button_secondary");
    return badge->gameObject();
}

// Makes the upper part of both settings panels, from the title down to the switches, and returns
// the body so that the caller can add its buttons below.
GameObject* CommonBody(SettingsPanel& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), kSettingsText);
    PanelTemplate::CloseButton(body, panel);
    Profile(body, panel);
    Switches(body, panel);
    return body;
}

// The side advert's banner under the buttons, hidden until a side advert has loaded.
template <class P>
void SideAd(GameObject* body, P& panel, float y) {
    // The handler has to be declared in P itself: an inherited one would have the base class in
    // its type, and Call could not deduce P. The button's own image serves as the advert picture,
    // so setting a sprite on it replaces "panel_inset".
    Button* banner = PanelTemplate::IconButton(body, "panel_inset", {0, y}, {560, 100}, Call(panel, &P::OnButtonPlayGameTadped));
    banner->gameObject()->SetName("leftAd");
    panel.leftAd = banner->gameObject()->ref();
    panel.leftAdImage = Ref<Image>(banner->GetComponent<Image>());
    banner->gameObject()->SetActive(false);
}

void BuildSetting(UISetting& panel) {
    GameObject* body = CommonBody(panel);
    panel.objMoreGamesTips = Links(body, panel)->ref();
    CardButton(body, panel, &UISetting::OnButtonRemoveAdsTadped, kRemoveAdsText, {-140, -312}, "button_secondary");
    // The class is named because the panel is a UISetting while the handler belongs to
    // SettingsPanel; deduction would find two different types and fail.
    CardButton<SettingsPanel>(body, panel, &SettingsPanel::OnButtonExitTadped, kExitText, {140, -312},
                              "button_warning");
    // The last row reaches down to -312 - 48 = -360 and the banner starts at -420 + 50 = -370, so
    // they stay 10 apart.
    SideAd(body, panel, -420);
}

// Without a remove-ads button the exit stands alone in the last row, so it is centred at x 0.
void BuildSettingSolitaire(UISettingSolitaire& panel) {
    GameObject* body = CommonBody(panel);
    panel.objMoreGamesTips = Links(body, panel)->ref();
    CardButton<SettingsPanel>(body, panel, &SettingsPanel::OnButtonExitTadped, kExitText, {0, -312}, "button_warning");
    SideAd(body, panel, -420);
}

// One toggle per language in three columns, each with its picture and its own name.
void BuildLanguage(UILanguage& panel) {
    constexpr Vec2 body{660, 1000}, cell{200, 84};
    GameObject* b = PanelTemplate::Body(panel, "panel", body);
    PanelTemplate::CardText(PanelTemplate::Title(b), kLanguageCardText);
    PanelTemplate::CloseButton(b, panel);
    GameObject* grid = UiBuilder::Box("toggles", b, {0, -50}, {640, 820});
    auto* group = grid->AddComponent<ToggleGroup>();
    for (int i = 0; i < Language::kCount; ++i) {
        // Column is i % 3 and row is i / 3, with steps of 210 across and 92 down. Index 0 lands at
        // (-210, 370), index 4 at (0, 278) and index 26 at (210, -366).
        const Vec2 pos{(i % 3 - 1) * (cell.x + 10), 370 - (i / 3) * (cell.y + 8)};
        Image* back = UiBuilder::Sliced("panel_inset", grid, pos, cell, "language" + std::to_string(i + 1));
        auto* toggle = back->gameObject()->AddComponent<Toggle>();
        toggle->SetGroup(group);
        GameObject* chosen = UiBuilder::Sliced("button_primary", back->gameObject(), {0, 0}, cell, "on")->gameObject();
        chosen->GetComponent<Image>()->SetRaycastTarget(false);
        // The green-light part of the toggle is this overlay, handed over as the graphic that
        // marks the chosen language; the picture and name are added after it so that they are not
        // covered.
        toggle->SetGraphic(chosen);
        UiBuilder::Sprite("lang_" + std::to_string(i + 1), back->gameObject(), {-70, 0}, {44, 44})
            ->SetRaycastTarget(false);
        Text* name = PanelChrome::Label(back->gameObject(), std::string(kLanguageNames[static_cast<size_t>(i)]),
                                        {22, 0}, {140, 60}, Text::kSmallSize, PaletteRole::TextOnPanel);
        name->SetBestFit(true, 14);
        name->SetRaycastTarget(false);
        // The listener passes on only the new state, not which toggle changed. The toggles are
        // stored in language order, so element i stands for language i + 1.
        toggle->onValueChanged.Add(toggle, [owner = Ref<UILanguage>(&panel)](bool on) {
            if (UILanguage* p = owner.Get()) p->OnToggleValueChanged(on);
        });
        panel.toggles.emplace_back(toggle);
    }
}

void BuildHelp(UIHelp& panel) {
    constexpr Vec2 body{620, 760};
    GameObject* b = PanelTemplate::Body(panel, "panel", body);
    // The title uses the same text id as the button that opens this panel, so the two read alike.
    PanelTemplate::CardText(PanelTemplate::Title(b), kHelpText);
    PanelTemplate::CloseButton(b, panel);
    PanelTemplate::CardText(PanelTemplate::Line(b, "", {0, 200}, {540, 60}, Text::kBodySize), kGoalText)->SetBold(true);
    const char* lines[] = {
        "Match uncovered cards of the same rank to take them off the table.",
        "No match left? Draw a new card from the stock.",
        "Boosters help when you are stuck.",
        "Clear the table to win the level and earn stars.",
    };
    // The lines go down in steps of 100, at 100, 0, -100 and -200; each is 90 high, which leaves
    // 10 between them.
    float y = 100;
    for (const char* line : lines) {
        PanelTemplate::Line(b, line, {0, y}, {540, 90}, Text::kSmallSize);
        y -= 100;
    }
}

} // namespace

// The type argument has to match the parameter of the builder beside it, since the builder fills
// that class's fields.
void SettingsPanelTemplates::Register() {
    PanelTemplate::Register<UISetting>(UIPanelType::UISetting, BuildSetting);
    PanelTemplate::Register<UISettingSolitaire>(UIPanelType::UISettingSolitaire, BuildSettingSolitaire);
    PanelTemplate::Register<UILanguage>(UIPanelType::UILanguage, BuildLanguage);
    PanelTemplate::Register<UIHelp>(UIPanelType::UIHelp, BuildHelp);
}
