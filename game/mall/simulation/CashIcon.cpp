/*
 * Sets the image's sprite at Start and again on each cash change event.
 */
#include "game/mall/simulation/CashIcon.h"

#include "engine/ui/Image.h"
#include "game/app/DataManager.h"
#include "game/mall/simulation/CashTypeSprite.h"

std::string CashIcon::GetCashSprite(int cash) { return CashTypeSprite::Of(kSprites, cash); }

void CashIcon::Start() {
    DataManager::Instance().cashChangeAction.Add(this, [this] { Refresh(); });
    Refresh();
}

// SpriteOf is virtual, so derived icons reuse this with their own pictures.
void CashIcon::Refresh() {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(SpriteOf(DataManager::Instance().GetCurrentCashType()));
}
