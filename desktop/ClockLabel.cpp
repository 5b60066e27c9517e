/*
 * Formats the game clock's time on each update and compares it with the last text shown; without a
 * TimeManager the label stays as it was.
 */
#include "desktop/ClockLabel.h"

#include <cstdio>

#include "engine/ui/Text.h"
#include "game/app/TimeManager.h"

void ClockLabel::Update() {
    TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    const DateTime& t = clock->dateTime;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
    const std::string now = buf;
    if (now != m_shown) label->SetText(m_shown = now);
}
