/*
 * Shows how long the current mall's ad boost still runs, as text and as two stacked sliders, and
 * asks the host for a video when the button is tapped. Register builds the widgets and stores them
 * in the panel's Ref fields; OnEnter paints once and starts a repeating call of RefreshContent,
 * which reads the time left from AdBoostModel and redraws everything. OnExit ends the repetition.
 * A tap adds no time itself: it sends the request and repaints.
 */
#include "game/mall/management/UIAdBoost.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/FloatText.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/SystemPorting.h"
#include "game/app/VideoResquet.h"
#include "game/mall/management/AdBoostModel.h"
#include "game/mall/simulation/MallViews.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kAdBoostText = 4, kMoreIncomeText = 5, kIncomeText = 337, kHoursText = 338;
constexpr int kRemainText = 9, kWatchText = 6, kWatchMoreText = 38;
constexpr engine::Vec2 kBodySize{640, 720};

// An empty Ref is skipped, so a widget that is not there does not stop the rest of a refresh. The
// two helpers below work the same way.
void SetText(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
void Show(const engine::Ref<Text>& text, bool shown) {
    if (Text* t = text.Get()) t->gameObject()->SetActive(shown);
}
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}
std::string Figure(double value) { return FloatText::Write(static_cast<float>(value)); }

} // namespace

std::string UIAdBoost::TimeText(double left) {
    // Clamped before rounding down, so a boost that has run out reads 0h 0m 0s; a part second is
    // dropped, 59.9 giving 59.
    const long long whole = static_cast<long long>(std::floor(std::max(0.0, left)));
    // 93784 seconds give h = 26, m = (93784 - 93600) / 60 = 3 and s = 4.
    const long long h = whole / 3600, m = (whole - 3600 * h) / 60, s = whole % 60;
    return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
}

std::string UIAdBoost::TitleText(double factor) {
    return "x" + Figure(factor) + " " + MultiLanguage::GetLanguageStringById(kAdBoostText);
}

std::string UIAdBoost::ContentText(double left, double factor, double hours) {
    // The opening phrase depends on whether a boost is running, the factor and the hours per video
    // do not.
    const int lead = left > 0 ? kMoreIncomeText : kIncomeText;
    return "x" + Figure(factor) + " " + MultiLanguage::GetLanguageStringById(lead) + " " + Figure(hours) + " " +
           MultiLanguage::GetLanguageStringById(kHoursText);
}

void UIAdBoost::Start() {
    DataManager& data = DataManager::Instance();
    // Finished only when the step is ready, so opening the panel before the guide has reached it
    // completes nothing.
    if (data.IsGuideReady(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST)) data.SetGuideFinish(GUIDE_TYPE::GUIDE_OPEN_VIDIO_BOOST);
}

void UIAdBoost::OnEnter() {
    UIBasePanel::OnEnter();
    // The repeating call finds the method by this string, so the name here and in the invoke and
    // cancel calls must stay the same.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    // Cancelled before it is started, so entering twice without an exit between does not leave two
    // repetitions running.
    CancelInvoke("RefreshContent");
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UIAdBoost::OnExit() {
    UIBasePanel::OnExit();
    CancelInvoke("RefreshContent");
}

void UIAdBoost::RefreshContent() {
    if (!isActive) return;
    const DataManager& data = DataManager::Instance();
    const double left = AdBoostModel::GetTimeLeftSeconds(data.GetCurrentCashType(), data.GetCurrentBuilding());
    SetText(textTime, TimeText(left));
    // A share of the 115200-second span: 57600 seconds left give 0.5 here and 0.625 on the preview
    // slider, one video further.
    const float value = static_cast<float>(left / kSliderSeconds);
    SetSlider(slider, value);
    SetSlider(sliderNext, value + kVideoStep);
    const double factor = AdBoostModel::BoostFactor();
    SetText(textTitle, TitleText(factor));
    SetText(textContent, ContentText(left, factor, AdBoostModel::HoursPerVideo()));
    // The remaining time and the "watch more" label belong to a running boost, the plain watch
    // label to none, so the button carries one of its two labels at a time.
    for (const engine::Ref<Text>* t : {&textRemain, &textTime, &textWatchMore}) Show(*t, left > 0);
    Show(textWatch, !(left > 0));
}

void UIAdBoost::OnButtonWatchTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    SystemPorting::OpenVideoAd(VideoResquet::add_video_double_time);
    // Shows what the model holds at this moment; time granted later appears with the next repeated
    // refresh.
    RefreshContent();
}

// --- template ----------------------------------------------------------------------------------

void UIAdBoost::Register() {
    PanelTemplate::Register<UIAdBoost>(UIPanelType::UIAdBoost, [](UIAdBoost& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        panel.textTitle = engine::Ref<Text>(PanelTemplate::Title(body));
        PanelTemplate::CloseButton(body, panel);
        Ui::Sprite("icon_video", body, {0, 170}, {150, 150}, "Icon")->SetRaycastTarget(false);
        Text* content = PanelTemplate::Line(body, "", {0, 50}, {kBodySize.x - 80, 80}, Text::kBodySize);
        content->gameObject()->SetName("textContent");
        panel.textContent = engine::Ref<Text>(content);

        // The preview bar is created first, at the same place and size as the current one, so that
        // the current one is drawn over it.
        engine::Slider* next = MallViews::Bar(body, "sliderNext", {0, -50}, {kBodySize.x - 120, 44});
        next->SetRange(0, 1);
        engine::Slider* now = MallViews::Bar(body, "slider", {0, -50}, {kBodySize.x - 120, 44});
        now->SetRange(0, 1);
        // One bar seen: the current time over the lighter preview of one more video.
        now->gameObject()->GetComponent<engine::Image>()->SetEnabled(false);
        if (GameObject* fill = next->gameObject()->FindChild("fill")) fill->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0.45f});
        panel.sliderNext = engine::Ref<engine::Slider>(next);
        panel.slider = engine::Ref<engine::Slider>(now);

        Text* remain = PanelTemplate::MallText(PanelTemplate::Line(body, "", {-120, -110}, {220, 44}, Text::kSmallSize), kRemainText);
        remain->gameObject()->SetName("textRemain");
        panel.textRemain = engine::Ref<Text>(remain);
        Text* time = PanelTemplate::Line(body, "", {110, -110}, {240, 44}, Text::kBodySize);
        time->gameObject()->SetName("textTime");
        panel.textTime = engine::Ref<Text>(time);

        // The button keeps a Ref and not the bare panel pointer, so a tap finds nothing to call
        // once the panel is gone.
        engine::Ref<UIAdBoost> owner(&panel);
        engine::Button* watch = PanelTemplate::Button(body, "button_primary", "", {0, -240}, {360, 100}, [owner] {
            if (UIAdBoost* p = owner.Get()) p->OnButtonWatchTaped();
        });
        watch->gameObject()->SetName("buttonWatch");
        // Both labels take the same spot on the button. Each tuple carries the address of the
        // panel field to fill, so a new label needs only another tuple.
        for (auto [name, field, id] : {std::tuple{"textWatch", &panel.textWatch, kWatchText},
                                       std::tuple{"textWatchMore", &panel.textWatchMore, kWatchMoreText}}) {
            Text* label = PanelTemplate::MallText(
                Ui::Outlined(Ui::Label(watch->gameObject(), "", {0, 0}, {340, 90}, Text::kButtonSize,
                                       engine::PaletteRole::TextOnButton)),
                id);
            label->gameObject()->SetName(name);
            // The label covers most of the button and would otherwise catch the taps meant for it.
            label->SetRaycastTarget(false);
            *field = engine::Ref<Text>(label);
        }
    });
}
