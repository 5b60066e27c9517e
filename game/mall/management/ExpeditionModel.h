#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/app/UISuccessfullType.h"
#include "game/mall/management/ExpeditionItem.h"

// The studio's projects, shared by all malls: the offers (in memory only) and the one running
// project (in its record file), and the collection of its rewards.
//
// Collecting resolves, grants and ends the project in one step, all in the preference store:
// the grants and the collected mark go into one frame's commit, and a project whose start
// carries the mark reads as gone. A kill keeps both or neither, so a reward is never paid
// twice or lost; the panel's pop-ups afterwards only show what was paid.
class ExpeditionModel : public BaseSingleton<ExpeditionModel> {
public:
    static constexpr const char* kFile = "currentExpeditionItem";
    static constexpr const char* kIndexKey = "expedition_index";
    static constexpr const char* kCollectedKey = "expedition_collected";
    static constexpr float kFirstProjectSeconds = 310;

    // A reward as paid: the concrete kind and, for coins, how many.
    struct Reward {
        ExpeditionRewardType type = ExpeditionRewardType::Cash30m;
        int coins = 0;
    };

    std::optional<std::vector<ExpeditionItem>> currentList;

    std::vector<ExpeditionItem> GenerateExpeditionItemList();
    int GetCurrentIndex() const;
    // Starts offer `index`; false (nothing changed) without such an offer or while a project
    // runs or waits to be collected.
    bool SelectExpedition(int index);
    // The running project; none when there is none or it has been collected.
    std::optional<ExpeditionItem> GetCurrentExpedition();
    // Pays a finished project and ends it; the rewards paid, in order, or none when no
    // finished project waits.
    std::optional<std::vector<Reward>> CollectExpedition();
    static void ClearData();

    // Resolves a reward and pays it.
    static Reward Grant(ExpeditionRewardType reward);
    // The pop-up's content text and icon for a paid reward.
    static std::string ContentText(const Reward& reward);
    static UISuccessfullType Icon(ExpeditionRewardType reward);

private:
    // Set when this process collected: the mark is then not yet surely on disk.
    bool m_collectedHere = false;
};
