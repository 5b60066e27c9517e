#pragma once
#include "game/app/UIPanelSingleton.h"

// The quest panel: the current timed quest and the two win counters with their chests. Its
// widgets refresh themselves while shown.
class UIQuest : public UIPanelSingleton<UIQuest> {};
