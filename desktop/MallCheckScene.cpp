#include "desktop/MallCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/MallScreen.h"

using namespace engine;

namespace {

void BuildScreen() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    Resources::Instantiate(std::string(MallScreen::kTemplate));
}

void BuildWithMap() {
    BuildScreen();
    UIManager::Instance().OpenPanel(UIPanelType::UIMenu);
}

} // namespace

void MallCheckScene::Register() {
    MallScreen::Register();
    SceneManager::Get().Register(kName, BuildScreen);
    SceneManager::Get().Register(kMapName, BuildWithMap);
}
