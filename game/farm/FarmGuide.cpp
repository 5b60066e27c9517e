#include "game/farm/FarmGuide.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

bool FarmGuide::FinishFirstOpen() { return engine::Prefs::Get().GetInt("guide_first_open", 0) == 1; }

void FarmGuide::SetFinishFirstOpen() { engine::Prefs::Get().SetInt("guide_first_open", 1); }

bool FarmGuide::FinishPlayFirstGame() { return engine::Prefs::Get().GetInt("guide_play_first_game", 0) == 1; }

void FarmGuide::CheckGuide() {
    if (!FinishFirstOpen()) engine::Log::Debug("Farm guide due: first open");
    else if (!FinishPlayFirstGame()) engine::Log::Debug("Farm guide due: play the first game");
}
