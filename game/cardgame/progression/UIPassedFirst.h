#pragma once
#include "game/cardgame/progression/LevelResultPanel.h"

// The panel of a level won on its first play.
class UIPassedFirst : public LevelResultPanel {};
