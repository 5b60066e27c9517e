#pragma once
#include "game/app/UIBasePanel.h"

// How to play; what it says is its template.
class UIHelp : public UIBasePanel {};
