/*
 * Recomputes both buttons at the start and then once a second, so changes in cash, open floors or
 * the bought flag show without a notice. FindAffordablePrestige leaves its result in cashType and
 * buildingIndex, which decide the prestige button's visibility and are what a tap passes on to the
 * panel.
 */
#include "game/shop/LeftButtons.h"

#include "engine/io/Prefs.h"
#include "game/app/BigNum.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewShow.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"

bool LeftButtons::IsHolidayBought() { return engine::Prefs::Get().GetInt(kHolidayBoughtKey, 0) == 1; }

void LeftButtons::SeHoidayPackBought() { engine::Prefs::Get().SetInt(kHolidayBoughtKey, 1); }

void LeftButtons::Start() {
    RefreshContent();
    // InvokeRepeating finds the method by this name, so both strings must match.
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

// The first match wins, with lower cash types first and lower buildings first within each.
void LeftButtons::FindAffordablePrestige() {
    buildingIndex = -1;
    const DataManager& data = DataManager::Instance();
    for (int c = 0; c < kCashTypes; ++c) {
        const BigNum cash = data.GetCash(c);
        for (int b = 0; b < kBuildings; ++b) {
            const std::optional<std::string> price = data.GetBuidingPrestigeCashString(c, b);
            // Cash must exceed the price: at a price of 100, holding exactly 100 does not count.
            // Pairs without a price are skipped.
            if (!price || !(BigNum(*price) < cash)) continue;
            cashType = c;
            buildingIndex = b;
            return;
        }
    }
}

void LeftButtons::RefreshContent() {
    FindAffordablePrestige();
    ViewShow::Set(objPrestigeButton, buildingIndex >= 0);
    ViewShow::Set(objHolidayOffer,
                  FloorStoreOpenMananger::openLayerCount >= kHolidayMinOpenFloors && !IsHolidayBought());
}

void LeftButtons::OnButtonHolidayOfferTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UIHolidayOffer);
}

void LeftButtons::OnButtonPrestigeTaped() {
    UISound::ButtonTaped();
    // The panel's statics are set before it opens, so the choice is already in place.
    UIPrestige::cashType = cashType;
    UIPrestige::building = buildingIndex;
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestige);
}
