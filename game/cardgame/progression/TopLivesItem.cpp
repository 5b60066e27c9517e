/*
 * Polls LivesModel once a second and redraws the lives display from it, with no change event
 * involved. Awake registers the refresh under a name, since the repeat is started by that name,
 * and draws once itself so that the first second is not left blank or stale. Unlimited time takes
 * precedence: while it runs, the numeric count is hidden and the clock shows that time instead.
 */
#include "game/cardgame/progression/TopLivesItem.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/LivesModel.h"

namespace {
constexpr const char* kRefresh = "RefreshContent";
}

void TopLivesItem::Awake() {
    RegisterMethod(kRefresh, [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating(kRefresh, 1, 1);
}

void TopLivesItem::RefreshContent() {
    const LivesModel& model = LivesModel::Instance();
    const int unlimited = model.GetUnlimitedLeftTime();
    engine::Text* count = textLivesCount.Get();
    if (count) count->gameObject()->SetActive(unlimited <= 0);
    if (engine::GameObject* icon = textUnlimited.Get()) icon->SetActive(unlimited > 0);
    std::string countDown;
    if (unlimited > 0) {
        countDown = Utility::GetWatchString(static_cast<float>(unlimited));
    } else {
        if (count) count->SetText(std::to_string(model.CurrentLives()));
        // A full stock has no next life to wait for, so a text replaces the clock.
        countDown = model.MaxLives() == model.CurrentLives()
                        ? MultiLanguageSolitaire::GetLanguageStringById(kTextFull)
                        : Utility::GetTimeShortSting(static_cast<float>(LivesModel::kPeriodSeconds - model.passedSeconds));
    }
    if (engine::Text* t = textCountDown.Get()) t->SetText(countDown);
}

void TopLivesItem::OnButtonLivesTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILives);
}
