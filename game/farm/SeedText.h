#pragma once
#include "engine/core/Component.h"
#include "game/farm/SeedCashWidget.h"

// A plain text showing the seeds (the current mall's cash).
class SeedText : public SeedCashWidget<engine::Component> {};
