/*
 * Runs the cow's video offer: opening fills in the captions, the button only asks for the video,
 * and DoVideoDuble stocks the boost and announces it.
 */
#include "game/farm/UICowVideo.h"

#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessful.h"
#include "game/mall/management/BoosterDataManager.h"

namespace {

std::string Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

} // namespace

void UICowVideo::OnEnter() {
    UIPanelSingleton<UICowVideo>::OnEnter();
    // The x4 here and the 5m below are fixed text; they must be changed together with the booster
    // type and time granted in DoVideoDuble.
    if (engine::Text* t = textRevenue.Get()) t->SetText(Mall(kRevenueText) + " x4");
    if (engine::Text* t = TextDuration.Get()) t->SetText(Mall(kDurationText) + " 5m");
}

void UICowVideo::OnButtonWatchTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::cow_video);
}

void UICowVideo::DoVideoDuble() {
    // Only this panel goes: a pop-up opened over it meanwhile stays.
    if (UIManager::IsShowing(this)) OnCloseAnimationFinshied();
    // Outside the check above, so the boost is stocked even when the panel is no longer showing.
    BoosterDataManager::Instance().ChangeBooster(BOOSTER_TYPE::BOOSTER_4X, 1, BOOSTER_TIME::BOOSTER_TIME_5M);
    UISuccessful::Show(Mall(kGotText), "x4 " + Mall(kForText) + " 5m", UISuccessfullType::CowReward);
}
