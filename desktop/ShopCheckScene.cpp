/*
 * Registers eight check screens that show the shop in chosen states. Four builders set up the mall
 * through BuildMall and then open one panel over it, and the mall screen is that base alone. The
 * other three go through PanelCheckScene on the home view, sharing HomePlayer for the progress and
 * differing in the pop-up their lambda opens, if any.
 */
#include "desktop/ShopCheckScene.h"

#include "desktop/PanelCheckScene.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/farm/FarmGuide.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/IdleCash.h"
#include "game/mall/simulation/MallScreen.h"
#include "game/shop/PiggyBankModel.h"
#include "game/shop/UIStore.h"

using namespace engine;

namespace {

// The current mall with its first ten floors open, so the shop's offers and gears show.
void BuildMall() {
    // Called to bring the data manager up; the returned reference is not needed. The services come
    // before the mall template that is instantiated further down.
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    for (int f = 0; f < 10; ++f) DataMangagerStore::Instance().SetStoreOpen(f);
    IdleCash::idleCash = BigNum("12.5K");
    Resources::Instantiate(std::string(MallScreen::kTemplate));
    // Has to agree with the floors opened above, 0 to 9; change the two numbers together.
    FloorStoreOpenMananger::openLayerCount = 10;
}

void BuildCoins() {
    BuildMall();
    DataManager::Instance().ChangeCash(0, BigNum("20aa"));
    UIManager::Instance().OpenPanel(UIPanelType::UIShopCoins);
}

void BuildStore() {
    BuildMall();
    UIManager::Instance().OpenPanel(UIPanelType::UIStore1);
    // The cast gives null both for an absent panel and for one of another type, and the tap that
    // unfolds the further offers is then skipped.
    if (auto* store = dynamic_cast<UIStore*>(UIManager::Instance().GetPanel(UIPanelType::UIStore1))) store->OnButtonMoreTaped();
}

void BuildStarter() {
    BuildMall();
    UIManager::Instance().OpenPanel(UIPanelType::UIStartPack);
}

void BuildPiggy() {
    BuildMall();
    LevelDataManager::Instance().SetOpenLevelsCount(12);
    // Filled to the model's own limit, so the bank stays full if that limit changes.
    PiggyBankModel::Instance().SetCurrentGems(PiggyBankModel::maxGems);
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}

// A returning player past the free gift's level and the first rate-us milestone, back from a
// level.
void HomePlayer() {
    constexpr int kOpenLevels = 12;
    DataManager::Instance().SetStartTimes(2);
    LevelDataManager& levels = LevelDataManager::Instance();
    // Levels 1 to 11 get their star, while level 12 is left open, current and without one.
    for (int level = 1; level < kOpenLevels; ++level) levels.SetStarCollected(level);
    levels.SetOpenLevelsCount(kOpenLevels);
    levels.SetCurrentLevel(kOpenLevels);
    FarmGuide::SetFinishFirstOpen();
    FarmGuide::SetFinishPlayFirstGame();
}

void Open(UIPanelType kind) { UIManager::Instance().OpenPanel(kind); }

} // namespace

void ShopCheckScene::Register() {
    MallScreen::Register();
    SceneManager& scenes = SceneManager::Get();
    scenes.Register(kCoinsName, BuildCoins);
    scenes.Register(kStoreName, BuildStore);
    scenes.Register(kStarterName, BuildStarter);
    scenes.Register(kPiggyName, BuildPiggy);
    scenes.Register(kMallName, BuildMall);
    // The empty lambda opens no panel, so this screen is the bare home view.
    PanelCheckScene::RegisterOnTheHomeView(
        kHomeName, [] {}, HomePlayer);
    PanelCheckScene::RegisterOnTheHomeView(
        kRateUsName, [] { Open(UIPanelType::UIRateUs); }, HomePlayer);
    PanelCheckScene::RegisterOnTheHomeView(
        kVideoBonusName, [] { Open(UIPanelType::UIVideoBonus); }, HomePlayer);
}
