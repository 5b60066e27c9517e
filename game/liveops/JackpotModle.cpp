#include "game/liveops/JackpotModle.h"

#include "engine/io/Prefs.h"
#include "game/cardgame/board/LevelDataManager.h"

bool JackpotModle::IsValid() const { return LevelDataManager::Instance().OpenLevelsCount() >= validLevelCount; }

int JackpotModle::GetFreeCount() const { return engine::Prefs::Get().GetInt(kFreeDropKey, 0); }
