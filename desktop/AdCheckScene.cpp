/*
 * Registers four check scenes that show adverts without a server. Each opener writes made-up
 * sprites and links straight into the advert classes' own lists and, where there is one, sets the
 * loaded flag; only then does it open the panel. Three scenes hand their opener and the player
 * set-up to PanelCheckScene, while the icon advert builds the mall screen itself and fills the
 * widget a little later.
 */
#include "desktop/AdCheckScene.h"

#include <string>
#include <vector>

#include "desktop/PanelCheckScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISetting.h"
#include "game/art/AdvertPainter.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/mall/simulation/MallScreen.h"
#include "game/shop/AdManager.h"
#include "game/shop/BigAd.h"
#include "game/shop/IconAd.h"
#include "game/shop/UIBigAd.h"

using namespace engine;

namespace {

constexpr int kOpenLevels = 12;
// Seconds between building the mall screen and filling its icon advert.
constexpr float kMallSettle = 0.5f;

std::string Sprite(int i) { return AdvertPainter::kSamplePrefix + std::to_string(i); }
std::string Link(int i) { return "https://play.google.com/store/apps/details?id=com.example.cards" + std::to_string(i); }

// Games 0 to n - 1 as sprites and links.
void Sample(int first, int n, std::vector<std::string>& sprites, std::vector<std::string>& links) {
    // Both lists are emptied and refilled together, so an index means the same game in each. The
    // numbering starts at first: Sample(2, 3, ...) gives games 2, 3 and 4.
    sprites.clear();
    links.clear();
    for (int i = first; i < first + n; ++i) {
        sprites.push_back(Sprite(i));
        links.push_back(Link(i));
    }
}

void Player() { LevelDataManager::Instance().SetOpenLevelsCount(kOpenLevels); }

// One game already tapped (its flag is kept in the run's own data folder).
void OpenMoreGames() {
    Sample(0, 1, AdManager::listSpriteBigMore, AdManager::listMarketUrlBigMore);
    // Starts at 1 because the big picture already shows game 0, so the five games differ.
    Sample(1, 4, AdManager::listSpriteSmallMore, AdManager::listMarketUrlSmallMore);
    AdManager::isMoreGamesLoaded = true;
    AdManager::SetMoreTaped(2);
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}

void OpenBigAd() {
    BigAd& ads = BigAd::Instance();
    Sample(0, 3, ads.spriteBigAd, ads.listMarketUrl);
    ads.hasBigAdLoaded = true;
    UIBigAd::TryToShow(true);
}

void FillIconAd() {
    GameUIController* screen = GameUIController::currentInstance();
    IconAd* icon = screen ? screen->GetComponentInChildren<IconAd>(true) : nullptr;
    // This runs from a delayed call, so the current screen or its icon advert may be absent; then
    // nothing is filled.
    if (!icon) return;
    Sample(2, 3, icon->listAppIconSprite, icon->adLoadedURL);
    icon->Sort();
    icon->Show();
}

void BuildMallWithIcon() {
    // This scene is registered directly, without the set-up argument the other three pass, so it
    // opens the levels itself. The managers are created before the screen is instantiated.
    Player();
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
    GameObject* screen = Resources::Instantiate(std::string(MallScreen::kTemplate));
    // After the widget's own load, which finds no server here.
    Tweens::DelayedCall(screen, kMallSettle, FillIconAd);
}

void OpenSettings() {
    // Without an AdManager the settings panel still opens, just with no sample games put in.
    if (AdManager* ads = AdManager::Instance()) {
        Sample(3, 2, ads->leftAdSprite, ads->leftAdUrl);
        ads->isLeftLoaded = true;
    }
    UISetting::currentType = BottomViewType::ViewIdleLumvo;
    UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

} // namespace

void AdCheckScene::Register() {
    MallScreen::Register();
    PanelCheckScene::RegisterOnTheHomeView("more_games", OpenMoreGames, Player);
    PanelCheckScene::RegisterOnTheHomeView("big_ad", OpenBigAd, Player);
    PanelCheckScene::RegisterOnTheHomeView("settings_ad", OpenSettings, Player);
    SceneManager::Get().Register("icon_ad", BuildMallWithIcon);
}
