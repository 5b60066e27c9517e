/*
 * Measures how long a tool has gone unused from a tick stamp kept in the preferences, and shows or
 * hides the hint arrow accordingly.
 */
#include "game/farm/TimedToolItem.h"

#include <algorithm>
#include <cmath>

#include "game/app/GameClock.h"
#include "game/app/TickPrefs.h"

void TimedToolItem::OnEnable() {
    FarmToolItem::OnEnable();
    RefreshArrowGuide();
}

void TimedToolItem::StampNow() { TickPrefs::Set(StampKey(), GameClock::Now().ticks()); }

int TimedToolItem::GetLastUsePassedTime() const {
    const engine::Ticks stamp = TickPrefs::Get(StampKey());
    // A tool that was never tapped reports 0, which is not over the shovel's 360 or the sickle's
    // 300, so it gets no arrow.
    if (stamp <= 0) return 0;
    // A clock set back before the stamp counts as no time passed.
    return std::max(0, static_cast<int>(std::floor(GameClock::Now().SecondsSince(DateTime(stamp)))));
}

void TimedToolItem::RefreshArrowGuide() {
    OnlyOneGuide* arrow = objArrowTip.Get();
    if (!arrow) return;
    if (GetLastUsePassedTime() > ArrowAfterSeconds() && Count() >= 1)
        arrow->Show();
    else
        arrow->Hide();
}
