#pragma once
#include "game/app/PanelSingleton.h"

// The premium delivery's purchase panel; its buy button is not wired yet.
class UIPremiumDelibery : public PanelSingleton<UIPremiumDelibery> {};
