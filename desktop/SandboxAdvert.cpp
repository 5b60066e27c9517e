/*
 * Shows a fake advert as an overlay and counts it down on game time. Show sets the kind and the
 * times before it builds the panel, because building already draws the first progress. Update then
 * lowers the remaining time and hands over to Finish at zero: a brief advert closes itself there,
 * while a rewarded one swaps its corner cross for a live close button and waits. Every way out
 * goes through Close, which decides whether the reward is due and tells the listeners.
 */
#include "desktop/SandboxAdvert.h"

#include <cmath>

#include "desktop/SandboxOverlay.h"
#include "game/app/PanelChrome.h"
#include "engine/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Taller than the brief panel to make room for the close button under the bar.
constexpr Vec2 kRewardedPanel{620, 840};
constexpr Vec2 kBriefPanel{620, 720};
constexpr Vec2 kStage{540, 360};
constexpr Vec2 kBar{480, 40};
// Margin on each side of the bar's fill: 480 by 40 becomes 468 by 28.
constexpr float kBarInset = 6;

Image* Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    return UiBuilder::Sprite(sprite, parent, pos, size);
}

// Rounds up, so 2.1 seconds left reads 3 and the number reaches 0 only when the time is really up.
std::string Countdown(const char* lead, float remaining) {
    return std::string(lead) + std::to_string(static_cast<int>(std::ceil(remaining)));
}

} // namespace

SandboxAdvert* SandboxAdvert::Show(Kind kind, const std::string& title, std::function<void()> onWatched) {
    GameObject* root = SandboxOverlay::Open(kind == Kind::Rewarded ? "SandboxVideo" : "SandboxAdvert");
    auto* ad = root->AddComponent<SandboxAdvert>();
    ad->m_kind = kind;
    // Both start equal. The duration stays fixed as the divisor for the bar while the remaining
    // time runs down.
    ad->m_duration = ad->m_remaining = kind == Kind::Rewarded ? kRewardedSeconds : kBriefSeconds;
    ad->m_onWatched = std::move(onWatched);
    ad->Build(title);
    return ad;
}

void SandboxAdvert::Build(const std::string& title) {
    const bool rewarded = m_kind == Kind::Rewarded;
    const Vec2 size = rewarded ? kRewardedPanel : kBriefPanel;
    GameObject* panel = PanelChrome::Panel(gameObject(), size, title);
    BuildStage(panel);

    // The countdown text, the bar 60 below it and the brief advert's hint all hang from this
    // height.
    const float textY = rewarded ? -110.0f : -160.0f;
    Text* text = PanelChrome::Label(panel, "", {0, textY}, {520, 50}, Text::kBodySize, PaletteRole::TextOnPanel);
    text->SetBold(true);
    m_countdown = Ref<Text>(text);
    Sprite("bar_back", panel, {0, textY - 60}, kBar);
    Image* fill = Sprite("bar_fill", panel, {0, textY - 60}, {kBar.x - 2 * kBarInset, kBar.y - 2 * kBarInset});
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Image::kOriginLeft);
    m_bar = Ref<Image>(fill);

    if (rewarded) {
        BuildButtons(panel);
    } else {
        PanelChrome::Label(panel, "Tap anywhere to close", {0, textY - 130}, {520, 40}, Text::kSmallSize,
                              PaletteRole::TextOnPanel);
        // Any tap on the overlay closes a brief advert.
        gameObject()->AddComponent<EventTrigger>()->onPointerClick.Add(this, [this](const PointerEventData&) { Close(); });
    }
    // Fills in the text, created empty above, and the bar before the first Update.
    ShowProgress();
}

// The stand-in for the advertised game: a bright little scene of cards.
void SandboxAdvert::BuildStage(GameObject* panel) {
    const float y = m_kind == Kind::Rewarded ? 140.0f : 80.0f;
    Sprite("panel_inset", panel, {0, y}, kStage);
    GameObject* stage = Sprite("bg_felt", panel, {0, y}, {kStage.x - 20, kStage.y - 20})->gameObject();
    static const char* const kCards[] = {"card_h_1", "card_joker", "card_s_13"};
    for (int i = 0; i < 3; ++i) {
        // A small fan: the cards stand at x -110, 0 and 110, turned by 12, 0 and -12 degrees, with
        // the middle one 12 lower.
        Image* card = Sprite(kCards[i], stage, {-110.0f + 110.0f * i, 30.0f - (i == 1 ? 12.0f : 0.0f)}, {112, 158});
        card->transform().SetLocalRotation(12.0f - 12.0f * i);
    }
    Image* star = Sprite("icon_star", stage, {190, 120}, {72, 72});
    Tweens::DOScale(star->transform(), 1.15f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    Text* caption = PanelChrome::Label(stage, "Match cards, win prizes!", {0, -120}, {500, 50}, Text::kBodySize,
                                          PaletteRole::TextOnButton);
    UiBuilder::Outlined(caption);
}

void SandboxAdvert::BuildButtons(GameObject* panel) {
    // The overlay's button binds the handler to itself, so the advert is reached weakly.
    Ref<SandboxAdvert> self(this);
    // Shared by both buttons. Whether the press counts as watched is not decided here but in
    // Close, from the time left.
    auto close = [self] {
        if (SandboxAdvert* ad = self.Get()) ad->Close();
    };
    // Skipping forfeits the reward, as on the phone.
    GameObject* skip = Sprite("icon_close", panel, {kRewardedPanel.x / 2 - 56, PanelChrome::TitleY(kRewardedPanel)},
                              {64, 64})
                           ->gameObject();
    skip->SetName("Skip");
    skip->AddComponent<Button>()->onClick.Add(this, close);
    m_skip = skip->ref();

    Button* done = PanelChrome::AddButton(panel, "button_disabled", "Close", {0, -310}, {320, 100}, close);
    // Stays disabled until Finish, so during the countdown the cross is the only button that
    // closes the advert.
    done->SetInteractable(false);
    m_close = done->gameObject()->ref();
}

void SandboxAdvert::ShowProgress() {
    // The last frame usually takes the remaining time below zero; clamping keeps the bar from
    // passing full. With 0.75 of 3 seconds left the bar stands at 1 - 0.25 = 0.75 and the text
    // says 1.
    const float left = m_remaining > 0 ? m_remaining : 0;
    if (Image* bar = m_bar.Get()) bar->SetFillAmount(1.0f - left / m_duration);
    if (Text* text = m_countdown.Get()) {
        if (m_kind == Kind::Brief) text->SetText(Countdown("Closes in ", left));
        else text->SetText(left > 0 ? Countdown("Reward in ", left) : std::string("Reward earned!"));
    }
}

void SandboxAdvert::Update() {
    // Stopping once closed matters for a skipped advert, whose time must not go on running out.
    // Stopping once finished makes Finish run a single time.
    if (m_closed || finished()) return;
    m_remaining -= Time::deltaTime();
    ShowProgress();
    if (finished()) Finish();
}

void SandboxAdvert::Finish() {
    if (m_kind == Kind::Brief) {
        Close();
        return;
    }
    // With the time up there is nothing left to skip, so the cross goes and the close button
    // lights up and pulses.
    if (GameObject* skip = m_skip.Get()) skip->SetActive(false);
    if (GameObject* close = m_close.Get()) {
        close->GetComponent<Image>()->SetSprite("button_primary");
        close->GetComponent<Button>()->SetInteractable(true);
        Tweens::DOScale(close->transform(), 1.06f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
}

void SandboxAdvert::Close() {
    if (m_closed) return;
    // Set before the callbacks, so a second tap or a call to Close from inside one of them does
    // nothing and the reward cannot be paid twice.
    m_closed = true;
    // The reward is reported first, then the panel closes, then the listeners hear of it.
    if (m_kind == Kind::Rewarded && finished() && m_onWatched) m_onWatched();
    PanelChrome::Close(gameObject());
    closed.Invoke();
}
