/*
 * Draws the rain panel from the seconds of rain left and turns a watched video into more rain.
 * Opening refreshes at once and starts a repeating refresh, which closing cancels. A finished
 * video adds its time first and then redraws, so the new countdown shows without waiting for the
 * next tick.
 */
#include "game/farm/UIMakeItRain.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/farm/VideoDoubleModelFarm.h"

namespace {

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

} // namespace

void UIMakeItRain::Awake() {
    UIPanelSingleton<UIMakeItRain>::Awake();
    // The repeating call in OnEnter names its method by this string, so the two must match.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
}

void UIMakeItRain::OnEnter() {
    UIPanelSingleton<UIMakeItRain>::OnEnter();
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UIMakeItRain::OnExit() {
    CancelInvoke("RefreshContent");
    UIPanelSingleton<UIMakeItRain>::OnExit();
}

void UIMakeItRain::RefreshContent() {
    const int left = VideoDoubleModelFarm::Instance().GetDoubleLeftTime();
    // Both 0 and -1 count as dry; the countdown shows from 1 second up.
    const bool raining = left >= 1;
    const Texts& texts = raining ? kRaining : kDry;
    Set(textTitle, Card(texts.title));
    // The 0 in kRaining's time place is never looked up, because the countdown replaces it.
    Set(textTime, raining ? Utility::GetFullTimeSting(static_cast<float>(left)) : Card(texts.time));
    Set(textContent, Card(texts.content));
    Set(textButton, Card(texts.button));
    if (engine::Button* video = buttonVideo.Get()) video->SetInteractable(SystemNotify::isVideoReady);
}

void UIMakeItRain::OnButtonVideoTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::double_output_by_rain);
}

void UIMakeItRain::VideoFinished() {
    VideoDoubleModelFarm::Instance().AddDoubleTime();
    RefreshContent();
}
