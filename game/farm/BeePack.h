#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/farm/BeePackType.h"

namespace engine {
class Text;
}

// One bee pack on the packs panel: what it holds, its two prices and its offer's countdown,
// refreshed every second; and the grant of a pack the host reports bought.
class BeePack : public engine::Component {
public:
    static constexpr int kPackCount = 3;
    static constexpr int kItemColumns = 6;
    static constexpr int kLivesColumn = 2;
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kBoughtText = 321;

    // Card-side text ids of the packs' titles.
    static constexpr std::array<int, kPackCount> titleIds{324, 325, 326};
    // Per pack: gems, Wild boosters, seconds of unlimited lives, picks, shovels, sickles.
    static constexpr std::array<std::array<int, kItemColumns>, kPackCount> itemCouns{{
        {1000, 1, 7200, 20, 200, 20},
        {500, 1, 3600, 10, 100, 10},
        {100, 1, 1800, 5, 50, 5},
    }};
    // The two prices shown per pack; the host's store sets the real charge.
    static constexpr std::array<std::array<float, 2>, kPackCount> prices{{{39.99f, 5.99f}, {19.99f, 2.99f}, {10.99f, 0.99f}}};

    // Set by the template.
    engine::Ref<engine::Text> textTitle, textLeftTime;
    std::array<engine::Ref<engine::Text>, kItemColumns> textItemCount;
    std::array<engine::Ref<engine::Text>, 2> textPrrice;
    BeePackType type = BeePackType::Big;

    void RefreshContent();
    // Asks the host to sell pack `index` (0 big, 1 mid, 2 small).
    void OnButtonBuyTaped(int index);
    // The host reports pack `index` bought: everything in it is granted and confirmed.
    static void NotifyUserHaveBought(int index);

    // What a column of the pack shows: the lives as a time, every other count as a number.
    static std::string ItemText(int pack, int column);
    static std::string PriceText(float price);

protected:
    void Start() override;
};
