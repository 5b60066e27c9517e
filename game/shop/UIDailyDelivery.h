#pragma once
#include "game/app/PanelSingleton.h"

// The daily delivery's purchase panel; its buy button is not wired yet.
class UIDailyDelivery : public PanelSingleton<UIDailyDelivery> {};
