#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Text;
}

// The card side's gem store: gem packs and bundles sold through the host, and three exchanges
// of gems for coins (one balance, so each exchange leaves the player richer by the difference).
// It opens on two groups of offers; More reveals the rest until it is opened again.
class UIStore : public UIBasePanel {
public:
    // Gems of purchase item (16 + entry): gems1-6, bundle1-5, the bee packs, bundle0, one
    // shown for no item.
    static constexpr std::array<int, 16> GemsCount{100, 500, 1000, 2500, 5000, 10000, 500, 1000,
                                                   2500, 5000, 10000, 0, 0, 0, 0, 200};
    static constexpr std::array<int, 3> CoinsCount{2000, 10000, 50000};
    static constexpr std::array<int, 3> GemsSpend{120, 500, 2000};
    static constexpr int kFirstGemsItem = static_cast<int>(InAppPurchaseItem::gems1);
    static constexpr int kGroupCount = 6;

    // What a bundle adds besides its gems: a bonus count of each of the six level boosters,
    // unlimited time on the three chosen before a level, and unlimited lives.
    struct Bundle {
        int boosters = 0;
        int boosterSeconds = 0;
        int livesSeconds = 0;
    };

    std::vector<engine::Ref<engine::GameObject>> storeItems;
    engine::Ref<engine::GameObject> buttonMore;
    std::vector<engine::Ref<engine::Text>> textGemsCount;

    // The extras of a bundle item; none for a gem pack.
    static std::optional<Bundle> BundleOf(InAppPurchaseItem item);
    // The grant of items 16 to 26 and 30, with or without the panel.
    static void NotifyUserHaveBought(InAppPurchaseItem item);

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;

    void OnButtonMoreTaped();
    void OnButtonBuyTaped(int item);
    void OnButtonBuyCoinsTaped(int id);

private:
    static void GrantBundle(const Bundle& bundle);
};
