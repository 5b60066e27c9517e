#include "desktop/MallCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/Floor.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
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

// The mall running: its first floor opened for it when still closed.
void BuildRunning() {
    BuildScreen();
    if (!DataMangagerStore::Instance().IsStoreOpen(0)) {
        if (FloorStoreOpenMananger* tower = FloorStoreOpenMananger::Instance())
            if (Floor* floor = tower->GetFloor(0)) floor->OnButtonOpenByCashTaped();
    }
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
    SceneManager::Get().Register(kRunningName, BuildRunning);
}
