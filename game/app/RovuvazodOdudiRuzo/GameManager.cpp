/*
 * Brings up the card side in two phases: Awake prepares language and services, then Start settles
 * leftovers of the last run and opens the home view.
 */
#include "game/app/RovuvazodOdudiRuzo/GameManager.h"

#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/Language.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/JackpotModle.h"
#include "game/liveops/WheelPrize.h"

namespace RovuvazodOdudiRuzo {

void GameManager::Awake() {
    MonoSingleton<GameManager>::Awake();
    Language::Init();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
}

void GameManager::Start() {
    // A start count of 1 means the first run, so the card game begins at level 1; later runs keep
    // their level.
    if (DataManager::Instance().StartTimes() == 1) LevelDataManager::Instance().SetCurrentLevel(1);
    // Interrupted spins and drops are settled before the home view is initialised.
    WheelPrize::PayCutShortSpins();
    JackpotModle::Instance().GiveBackCutShortDrop();
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->InitView(BottomViewType::ViewIdleLumvo);
}

} // namespace RovuvazodOdudiRuzo
