#pragma once
#include "game/cardgame/progression/LevelResultPanel.h"

// The panel of a level's first win on a later play.
class UILevelCompleted : public LevelResultPanel {};
