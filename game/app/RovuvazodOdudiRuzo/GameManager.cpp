#include "game/app/RovuvazodOdudiRuzo/GameManager.h"

#include "game/app/AudioManager.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/Language.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"

namespace RovuvazodOdudiRuzo {

void GameManager::Awake() {
    MonoSingleton<GameManager>::Awake();
    Language::Init();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
}

void GameManager::Start() {
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->InitView(BottomViewType::ViewIdleLumvo);
}

} // namespace RovuvazodOdudiRuzo
