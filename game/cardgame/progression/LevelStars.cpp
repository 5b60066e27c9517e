/*
 * Switches a level button's star objects on and off, looking up a child by name only while its Ref
 * is empty.
 */
#include "game/cardgame/progression/LevelStars.h"

#include <string>

#include "engine/core/GameObject.h"

void LevelStars::FindStars() {
    // Names count from 1, so slot 0 is ImageStar1.
    for (int i = 0; i < kStars; ++i)
        if (!objStars[i].Get())
            if (engine::GameObject* star = gameObject()->FindChild(kStarName + std::to_string(i + 1)))
                objStars[i] = star->ref();
}

void LevelStars::SetStarCount(int count) {
    starCount = count;
    FindStars();
    for (int i = 0; i < kStars; ++i)
        if (engine::GameObject* star = objStars[i].Get()) star->SetActive(i < starCount);
}
