/*
 * Sells one manager, either at once for half or in full through a rewarded video. OnEnter copies
 * the static manager and department into members, and both selling routes end in Sell, which uses
 * only those copies. A later opener changing the static fields therefore cannot redirect a sale
 * already under way.
 */
#include "game/mall/management/UIStoreManagerSell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UITips.h"
#include "game/mall/management/ButtonLook.h"
#include "game/mall/management/ManagerInfo.h"
#include "game/mall/management/ManagerSale.h"
#include "game/mall/simulation/BoostManager.h"
#include "game/mall/simulation/StationSound.h"

namespace {
constexpr int kTextSoldFor = 196;
// Registered during static initialisation; the comma expression only gives the constant a value.
// The callback drops the static manager pointer, which would otherwise keep the manager alive.
const bool kRegistered = (SingletonRegistry::Add([] { UIStoreManagerSell::bm.reset(); }), true);
} // namespace

void UIStoreManagerSell::OnEnter() {
    UIBasePanel::OnEnter();
    m_bm = bm;
    m_department = department;
    if (ManagerInfo* card = managerInfo.Get(); card && m_bm) card->SetManager(m_bm, m_department);
    if (engine::Text* t = textCash.Get()) t->SetText(m_bm ? m_bm->hiredCash : "");
    for (const auto& item : hideItems)
        if (engine::GameObject* go = item.Get()) go->SetActive(false);
    ButtonLook::SetEnabled(buttonBoost.Get(), false);
}

void UIStoreManagerSell::OnbuttonSell50Taped() {
    StationSound::Play("button_taped");
    Sell(ManagerSale::kHalf);
}

void UIStoreManagerSell::OnbuttonSell100Taped() {
    StationSound::Play("button_taped");
    // No sale happens here: the tap only asks for the video, and SellFor100 is the step that
    // sells.
    SystemPorting::OpenVideoAd(VideoResquet::sell_manager_100);
}

void UIStoreManagerSell::SellFor100() { Sell(ManagerSale::kWhole); }

void UIStoreManagerSell::Sell(float share) {
    const std::optional<BigNum> paid = ManagerSale::Sell(m_department, m_bm, share);
    // The cash text is copied before the pointer is released, since the tip below still needs it.
    const std::string shownCash = m_bm ? m_bm->hiredCash : "";
    // Releasing the manager means a repeated call no longer holds one to sell.
    m_bm.reset();
    // The dialog may already be closed when the video's sale arrives, so it is closed only if
    // active.
    if (isActive) OnCloseAnimationFinshied();
    if (!paid) return;
    UITips::contentString = MultiLanguage::GetLanguageStringById(kTextSoldFor) + " " +
                            (share == ManagerSale::kWhole ? shownCash : paid->GetStringForShow());
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}
