#include "game/farm/OnlyOneGuide.h"

#include "engine/core/GameObject.h"

void OnlyOneGuide::Show() {
    if (count > 0) return;
    gameObject()->SetActive(true);
    count += 1;
}

void OnlyOneGuide::Hide() {
    if (!gameObject()->activeSelf()) return;
    count = 0;
    gameObject()->SetActive(false);
}
