/*
 * Supplies the parts from which the panels are assembled. Root makes the full-size object that
 * carries the panel, and Body adds the visible frame with its animator and the handler that links
 * it to the panel. Title, CloseButton, Line and the other helpers then fill the body. Opening and
 * closing are animator states started by the triggers named in UIBasePanel, and each raises an
 * event when it ends.
 */
#include "game/app/PanelTemplate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AnimationFinishHandler.h"
#include "game/app/MultiLanguage.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/PanelChrome.h"
#include "game/app/UIBasePanel.h"

using namespace engine;

namespace {

// The close button's distance from the body's right edge, and the least room between it and the title.
constexpr float kCloseInset = 8;
constexpr float kTitleGap = 8;

// Defines the two moves as mirror images: opening grows from kOpenScale to 1 and fades in, closing
// goes back the same way and fades out. The callbacks hold a reference to the group, so a step
// applied after the group is gone does nothing.
void AddOpenAndClose(Animator& anim, CanvasGroup& fade) {
    Ref<CanvasGroup> group(&fade);
    anim.AddState("Idle", 0);
    anim.AddState("Open", PanelTemplate::kOpenSeconds)
        .Scale(PanelTemplate::kOpenScale, 1, Ease::OutBack)
        .OnApply([group](float t) {
            // Fades in three times as fast as it grows: at t = 0.25 the alpha is 0.75, and from a
            // third of the way it is capped at 1.
            if (CanvasGroup* g = group.Get()) g->SetAlpha(std::min(1.0f, t * 3));
        })
        .AddEvent(PanelTemplate::kOpenSeconds, "OnEventOpened");
    // The finish event sits at the very end of the state, so it is raised once the body has faded
    // out.
    anim.AddState("Close", PanelTemplate::kCloseSeconds)
        .Scale(1, PanelTemplate::kOpenScale, Ease::InBack)
        .OnApply([group](float t) {
            if (CanvasGroup* g = group.Get()) g->SetAlpha(1 - t);
        })
        .AddEvent(PanelTemplate::kCloseSeconds, "OnEventFinish");
    // Transitions from any state, so a close trigger can also cut into an opening that is still
    // running.
    anim.AddAnyStateTransition("Open").OnTrigger(UIBasePanel::kOpenTrigger);
    anim.AddAnyStateTransition("Close").OnTrigger(UIBasePanel::kCloseTrigger);
}

} // namespace

GameObject* PanelTemplate::Root(GameObject* parent, UIPanelType kind) {
    GameObject* root = UiBuilder::Stretched(std::string(UIPanelTypeName(kind)), parent);
    root->AddComponent<CanvasGroup>();
    return root;
}

// Needs the panel's own object to exist already, as the body becomes its child. The body starts at
// alpha 0 and at the scale the opening starts from, so nothing shows until the open trigger is set
// and there is no jump when it is.
GameObject* PanelTemplate::Body(UIBasePanel& panel, const std::string& sprite, Vec2 size) {
    GameObject* body = UiBuilder::Sliced(sprite, panel.gameObject(), {0, 0}, size, "body")->gameObject();
    auto* fade = body->AddComponent<CanvasGroup>();
    fade->SetAlpha(0); // shown by the opening animation
    auto* anim = body->AddComponent<Animator>();
    AddOpenAndClose(*anim, *fade);
    auto* handler = body->AddComponent<AnimationFinishHandler>();
    // The animator sits on the body and the panel on its parent, so the handler is given both
    // explicitly.
    handler->panel = Ref<UIBasePanel>(&panel);
    handler->animator = Ref<Animator>(anim);
    body->transform().SetLocalScale(kOpenScale);
    return body;
}

Text* PanelTemplate::Title(GameObject* body, const std::string& text) {
    const Vec2 size = body->transform().size();
    // Kept clear of the close button and its inset on both sides, so a long title shrinks before it reaches the cross.
    const float width = size.x - 2 * (kCloseButton.x + kCloseInset + kTitleGap);
    Text* t = PanelChrome::Label(body, text, {0, PanelChrome::TitleY(size)}, {width, 70}, Text::kTitleSize,
                                 PaletteRole::TextOnButton);
    t->gameObject()->SetName("textTitle");
    // Long titles are shrunk to fit, down to kSmallSize.
    t->SetBestFit(true, Text::kSmallSize);
    UiBuilder::Outlined(t);
    return t;
}

engine::Button* PanelTemplate::CloseButton(GameObject* body, UIBasePanel& panel) {
    const Vec2 size = body->transform().size();
    // Positions are centres, so half the button's width and the inset come off the right edge; the
    // height is the title's, which keeps the two level.
    const Vec2 pos{size.x / 2 - kCloseButton.x / 2 - kCloseInset, PanelChrome::TitleY(size)};
    Ref<UIBasePanel> owner(&panel);
    // The click holds a reference to the panel, so it does nothing once the panel is gone.
    engine::Button* button = IconButton(body, "icon_close", pos, kCloseButton, [owner] {
        if (UIBasePanel* p = owner.Get()) p->OnCloseButtonTaped();
    });
    button->gameObject()->SetName("buttonClose");
    return button;
}

// Text on the panel's surface: it wraps and also shrinks to fit the given size, down to
// kSmallSize.
Text* PanelTemplate::Line(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = PanelChrome::Label(parent, text, pos, size, fontSize, PaletteRole::TextOnPanel);
    t->SetBestFit(true, Text::kSmallSize);
    t->SetWrap(true);
    return t;
}

// The widget keeps the id with the text; the current wording is also set here, so the caption is
// filled when this returns. The same text object comes back, so the call can wrap the one that
// made it.
Text* PanelTemplate::CardText(Text* text, int id) {
    text->gameObject()->AddComponent<MultiLanguageSolitaire>(id);
    text->SetText(MultiLanguageSolitaire::GetLanguageStringById(id));
    return text;
}

// As CardText, but the id is looked up in the mall texts; the two number their texts separately,
// so an id must go to the matching helper.
Text* PanelTemplate::MallText(Text* text, int id) {
    text->gameObject()->AddComponent<MultiLanguage>(id);
    text->SetText(MultiLanguage::GetLanguageStringById(id));
    return text;
}

engine::Button* PanelTemplate::Button(GameObject* parent, const std::string& sprite, const std::string& label, Vec2 pos,
                                      Vec2 size, std::function<void()> onClick) {
    return PanelChrome::AddButton(parent, sprite, label, pos, size, std::move(onClick));
}

// A button that is only its picture: unlike Button it has no caption and its sprite is not painted
// ahead.
engine::Button* PanelTemplate::IconButton(GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                                          std::function<void()> onClick) {
    Image* image = UiBuilder::Sprite(sprite, parent, pos, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->onClick.Add(button, std::move(onClick));
    return button;
}
