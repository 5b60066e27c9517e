#include "desktop/MallCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/mall/simulation/MallScreen.h"

using namespace engine;

namespace {

void Build() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    Resources::Instantiate(std::string(MallScreen::kTemplate));
}

} // namespace

void MallCheckScene::Register() {
    MallScreen::Register();
    SceneManager::Get().Register(kName, Build);
}
