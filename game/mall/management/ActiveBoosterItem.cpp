/*
 * Keeps one row of the boost list up to date: Start draws it at once and then repeats the refresh
 * every second, and SetType redraws it for another boost.
 */
#include "game/mall/management/ActiveBoosterItem.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mall/management/BoosterDataManager.h"

namespace {
constexpr float kRepeatSeconds = 1;
} // namespace

void ActiveBoosterItem::Start() {
    // Registered first, because InvokeRepeating finds the method by this name.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    RefreshContent();
    InvokeRepeating("RefreshContent", kRepeatSeconds, kRepeatSeconds);
}

void ActiveBoosterItem::SetType(BOOSTER_TYPE type) {
    boosterType = type;
    RefreshContent();
}

std::string ActiveBoosterItem::IconOf(BOOSTER_TYPE) { return "icon_boost"; }

void ActiveBoosterItem::RefreshContent() {
    // Also keeps the index into stringX within its eight factors.
    if (!BoosterDataManager::IsTimed(boosterType)) return;
    if (engine::Image* icon = imageIcon.Get()) icon->SetSprite(IconOf(boosterType));
    if (engine::Text* content = textContent.Get()) content->SetText(stringX[static_cast<size_t>(boosterType)]);
    const double left = BoosterDataManager::Instance().GetBoosterLeftTime(boosterType);
    // An ended boost keeps its last time until the panel's next refresh removes the row.
    if (!(left > 0)) return;
    if (engine::Text* time = textTime.Get()) time->SetText(TimeText(left));
}

std::string ActiveBoosterItem::TimeText(double seconds) {
    // Zero parts are skipped without counting towards the two shown: 93784 seconds give "1d 2h ",
    // while 86405 give "1d 5s ". Less than one second gives an empty text.
    const long long whole = static_cast<long long>(std::floor(seconds));
    const long long parts[] = {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    const char* units[] = {"d ", "h ", "m ", "s "};
    std::string text;
    int shown = 0;
    for (int i = 0; i < 4 && shown < 2; ++i) {
        if (parts[i] <= 0) continue;
        text += std::to_string(parts[i]) + units[i];
        ++shown;
    }
    return text;
}
