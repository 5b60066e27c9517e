#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "game/mall/simulation/BoostManager.h"

// What the store, elevator and warehouse rosters share: the current mall's unassigned and
// assigned managers, read from their two record files when a mall loads and kept in memory
// after that (each change is written through), the hire counter, hiring, assignment, sales
// and the boost factors. The rosters differ only in the Kind they pass.
//
// The two files are written one after the other, so a kill may land between them. Each
// change writes the unassigned list first and keeps in it whoever is about to be assigned;
// a read that finds an id in both lists keeps it once, assigned. Either file state a kill can
// leave so reads as the roster before or after the change, with no manager lost or doubled.
class ManagerRoster {
public:
    using Manager = std::shared_ptr<BoostManager>;
    using List = std::vector<Manager>;

    static constexpr int kMaxTypes = 4;
    static constexpr int kNoResearch = -1;
    static constexpr int kRedTree = 2;
    static constexpr std::string_view kUnusedList = "unsued";
    static constexpr std::string_view kInUseList = "inuse";

    struct Kind {
        std::string_view filePrefix;  // the record files' name up to the list's name
        std::string_view counterKey;  // the hire counter's key before the mall suffix
        int typeCount;
        int firstHireType;            // the type of hire 0, or -1 when it is drawn like the rest
        int positions;                // stations a manager can be assigned to: 0 to positions - 1
        // boostEffect by type (row) and rank (column: junior, senior, executive).
        std::array<std::array<int, 3>, kMaxTypes> effects;
        // The red research item whose bonus raises a type's factor, or kNoResearch.
        std::array<int, kMaxTypes> factorResearch;
        // The red research item whose bonus lengthens a boost, or kNoResearch.
        int boostLengthResearch;
    };

    // Raised after an assignment, an unassignment and a sale.
    engine::Action<> acionChanged;

    // Re-reads both lists of the current mall; a missing file is an empty list. The records
    // read replace those held before.
    void RefreshList();

    // Sorted by rank, highest first.
    const List& Unused() const { return m_unused; }
    const List& InUse() const { return m_inUse; }
    // The unassigned managers of one type, in the unassigned list's order.
    const List& TypeView(int type) const;

    // Rank from a roll of 0 to 99: below 15 executive, below 45 senior, else junior.
    static int RankOfRoll(int roll);

    // The factor of one effect type at a station: boostEffect / 100 (raised by research for
    // some types) while the manager assigned there boosts with that type, else 1.
    float BoostFactor(int pos, int type) const;
    // Seconds a boost of this manager lasts when started now.
    float BoostLength(const BoostManager& manager) const;
    // Starts the boost of a manager that is ready (neither boosting nor cooling down); false
    // and nothing changed otherwise.
    bool StartBoost(BoostManager& manager) const;
    // Writes both lists as they are now, timers included, and raises the event.
    bool Save() { return WriteBoth(nullptr); }

protected:
    explicit ManagerRoster(const Kind& kind) : m_kind(kind) {}

    // The first assigned manager at that station, or none.
    Manager GetManager(int pos) const;
    // Hires a manager for the station at pos (cash: the price paid, display text). It takes the
    // post when the station has none, else waits unassigned.
    Manager NewManager(int pos, const std::string& cash);
    // The first run's hire for the station at pos, safe to repeat after a kill: a manager
    // that an interrupted run already wrote to the roster is kept, and the hire counter, which
    // that run may not have saved, is brought up to it. False when the roster could not be
    // written.
    bool HireFirst(int pos, const std::string& cash);
    // Puts the unassigned manager with bm's id on the station at pos; the manager there goes
    // back to the unassigned list, timers as they are. False, and nothing changed, when no
    // unassigned manager has that id or pos is no station.
    bool Assign(const BoostManager& bm, int pos);
    // Takes the assigned manager with bm's id off its station; false when none is assigned.
    bool Unassign(const BoostManager& bm);
    // Removes the unassigned manager with bm's id; false when there is none (the list is
    // still written and the event raised). The caller pays.
    bool Sell(const BoostManager& bm);
    Manager GetUnuseManager(int index) const;
    int GetUnuseManagerCount() const { return static_cast<int>(m_unused.size()); }
    int GetCurrentManagerIndex() const;

    // One list file of the current mall; none when it does not exist or cannot be read.
    static std::optional<List> Reserialize(const Kind& kind, std::string_view list);
    // Queued by default: the roster keeps its state in memory, so only the first hire, whose
    // result decides whether the first run is complete, waits for the disk.
    enum class Write { Queued, Now };
    static bool Serialize(const Kind& kind, const List& managers, std::string_view list, Write write = Write::Queued);
    // Deletes both files of the current mall; the counter and the lists in memory stay.
    static void ClearData(const Kind& kind);

private:
    static std::string FileName(const Kind& kind, std::string_view list);
    std::string CounterKey() const;
    void SetCurrentManagerIndex(int value) const;
    Manager Hire(const std::string& cash);
    bool Place(const Manager& m, int pos, Write write = Write::Queued);
    // Writes the unassigned list (with `alsoKept` in it, who is on the way to the other
    // list), then the assigned one, then rebuilds the type views and raises the event.
    bool WriteBoth(const Manager& alsoKept);
    void Changed();
    void RebuildTypeViews();
    // Drops repeated ids, keeping an id found in both lists as assigned, takes every manager
    // of the unassigned list off its post, and brings the hire counter above every id.
    void Reconcile();
    BoostManager Draw(int id) const;
    static void Sort(List& managers);
    static Manager Take(List& managers, int id);

    Kind m_kind;
    List m_unused;
    List m_inUse;
    std::array<List, kMaxTypes> m_typeViews;
};
