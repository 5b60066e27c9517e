#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/mall/management/Chest.h"
#include "game/mall/management/ChestType.h"
#include "game/mall/management/Worker.h"

// The unopened mall chests, one record file per kind, and what opening one grants. A chest
// holds a fixed number of cards split into groups, each group fragments of one worker.
//
// Opening grants the workers and removes the chest as one step: the outcome (the kind's list
// without the chest and every granted worker's new record) is written first as one opening
// record, then applied, then the record goes. A kill in between leaves the record, and the
// next start applies it again, which writes the same files once more: nothing twice, nothing
// lost. A write that fails (a full disk) leaves the record too: until it is applied whole, the
// kind's list reads from it and the chests do not change otherwise.
class ChestModel : public BaseSingleton<ChestModel> {
public:
    static constexpr std::array<int, kChestTypeCount> cardsCount = {1, 20, 40, 100, 200};
    static constexpr std::array<int, kChestTypeCount> cardsGroudCount = {1, 3, 6, 9, 12};
    static constexpr const char* kFilePrefix = "chest_list_";
    static constexpr const char* kOpeningFile = "chest_opening";

    struct OpenedGroup {
        Cards cards;
        std::optional<Worker> before;  // none: the worker had no record yet
        Worker after;
    };
    struct Opened {
        Chest chest;
        std::vector<OpenedGroup> groups;
    };

    static bool IsChestType(int type) { return type >= 0 && type < kChestTypeCount; }
    static std::string FileName(ChestType type);

    // The kind's chests from its file; none when there is no file.
    std::optional<std::vector<Chest>> GetChestList(ChestType type);
    int GetChestCount(ChestType type);
    // The most valuable kind with a chest, if any.
    std::optional<ChestType> BestKindWithChest();
    void AddChests(ChestType type, int count);
    // False (nothing changed) for an index with no chest.
    bool RemoveChestFromList(ChestType type, int index);
    // Grants the first chest of the kind and removes it; none when the kind has no chest.
    std::optional<Opened> OpenFirstChest(ChestType type);
    // Applies an opening that a kill interrupted; true when there was one.
    static bool FinishPendingOpen();

    static Chest NewOneChest(ChestType type);
    // Makes one common group (a rare one when none is common) `rarity` with at most `keep`
    // cards; the cards over that move to another group, so the chest's total stays.
    static void ForceGroup(std::vector<Cards>& groups, int rarity, int keep);
    static void ClearData();

    static std::optional<std::vector<Chest>> ChestListReserialize(ChestType type);
    static bool ChestListSerialize(ChestType type, const std::vector<Chest>& chests);

private:
    // Finishes an opening not yet saved whole before the chests change again; false while it
    // still cannot be.
    bool SettleOpening();
    void Changed();

    std::array<std::vector<Chest>, kChestTypeCount> lists;
};
