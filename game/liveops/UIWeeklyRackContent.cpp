/*
 * Passes the top rows' appearance, reported by method name, on to the race panel, which decides
 * about the highlight.
 */
#include "game/liveops/UIWeeklyRackContent.h"

#include "game/liveops/UIWeeklyRace.h"

void UIWeeklyRackContent::Awake() {
    RegisterMethod(kTop1, [this] { OnTop1Show(); });
    RegisterMethod(kTop2, [this] { OnTop2Show(); });
    RegisterMethod(kTop3, [this] { OnTop3Show(); });
}

void UIWeeklyRackContent::Show(int index) {
    if (UIWeeklyRace* race = uIWeeklyRace.Get()) race->ShowUserEffect(index);
}
