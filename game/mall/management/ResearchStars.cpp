/*
 * Shows a research level as lit stars and a caption, switching its whole object off at level 0 or
 * below.
 */
#include "game/mall/management/ResearchStars.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"

void ResearchStars::SetLevel(int value) {
    level = value;
    if (level <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Every star is set each time, so a lower level also clears stars lit before: level 3 leaves
    // 0, 1 and 2 on.
    for (size_t j = 0; j < objStars.size(); ++j)
        if (engine::GameObject* star = objStars[j].Get()) star->SetActive(static_cast<int>(j) < level);
    if (engine::Text* text = textLevel.Get())
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelText) + ":" + std::to_string(level));
}
