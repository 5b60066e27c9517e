#include "game/shop/AdManager.h"

#include "game/app/SingletonRegistry.h"

bool AdManager::isLeftLoaded = false;
std::vector<std::string> AdManager::leftAdSprite;
std::vector<std::string> AdManager::leftAdUrl;
int AdManager::moreGameCount = 0;

namespace {
const bool kRegistered = (SingletonRegistry::Add([] { AdManager::Reset(); }), true);
}

void AdManager::Reset() {
    isLeftLoaded = false;
    leftAdSprite.clear();
    leftAdUrl.clear();
    moreGameCount = 0;
}
