#pragma once
#include "game/app/PanelSingleton.h"

// A second name for the same base: some panels are declared on one, some on the other.
template <class T>
using UIPanelSingleton = PanelSingleton<T>;
