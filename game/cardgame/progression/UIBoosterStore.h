#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/app/UIBasePanel.h"
#include "game/cardgame/progression/BoosterType.h"

// The booster store: packs of 3 and 10 in-level boosters (Wild, Fireworks, Undo) for gems.
// Offers 0-2 are the packs of 3, offers 3-5 the same boosters by 10.
class UIBoosterStore : public UIBasePanel {
public:
    static constexpr int kOfferCount = 6;
    static constexpr int kFirstNameTextId = 346; // "Wild Card"; then "Fireworks", "Undo"
    static constexpr int kBoughtTextId = 321;
    static constexpr const char* kEnterEvent = "enter_booster_store";
    static inline std::array<int, kOfferCount> price = {250, 800, 138, 720, 2300, 400};

    std::array<engine::Ref<engine::Text>, kOfferCount> textPrices;
    std::array<engine::Ref<engine::Text>, kOfferCount> textDescriptions;

    static bool IsOffer(int index) { return index >= 0 && index < kOfferCount; }
    static BoosterType OfferBooster(int index);
    static int OfferCount(int index);
    static const char* OfferEvent(int index);
    // "3 Wild Card", "10 Undo", in the current language.
    static std::string OfferText(int index);

    void OnEnter() override;
    void OnButtonBuyTaped(int index);
};
