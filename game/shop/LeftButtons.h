#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"

// The mall's left column: the holiday offer from four open floors until bought, and the
// prestige button while some mall's prestige is affordable, which opens that mall's prestige.
class LeftButtons : public MonoSingleton<LeftButtons> {
public:
    static constexpr const char* kHolidayBoughtKey = "holiday_pack_bought";
    static constexpr int kHolidayMinOpenFloors = 4;
    static constexpr int kCashTypes = 3, kBuildings = 5;
    static constexpr float kRefreshSeconds = 1;

    engine::Ref<engine::GameObject> objHolidayOffer, objPrestigeButton;
    // The mall the prestige button opens; buildingIndex -1 while there is none.
    int cashType = 0;
    int buildingIndex = -1;

    static bool IsHolidayBought();
    static void SeHoidayPackBought();

    void RefreshContent();
    void OnButtonHolidayOfferTaped();
    void OnButtonPrestigeTaped();

protected:
    void Start() override;

private:
    void FindAffordablePrestige();
};
