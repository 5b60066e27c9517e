#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/mall/simulation/BoostManager.h"

// What the store, elevator and warehouse rosters share: the current mall's unassigned and
// assigned managers, read from and written to its two record files, the hire counter, and
// hiring. The rosters differ only in the Kind they pass.
class ManagerRoster {
public:
    using Manager = std::shared_ptr<BoostManager>;
    using List = std::vector<Manager>;

    static constexpr int kMaxTypes = 4;
    static constexpr std::string_view kUnusedList = "unsued";
    static constexpr std::string_view kInUseList = "inuse";

    struct Kind {
        std::string_view filePrefix;  // the record files' name up to the list's name
        std::string_view counterKey;  // the hire counter's key before the mall suffix
        int typeCount;
        int firstHireType;            // the type of hire 0, or -1 when it is drawn like the rest
        // boostEffect by type (row) and rank (column: junior, senior, executive).
        std::array<std::array<int, 3>, kMaxTypes> effects;
    };

    // Re-reads both lists of the current mall; a missing file is an empty list.
    void RefreshList();

    // Sorted by rank, highest first.
    const List& Unused() const { return m_unused; }
    const List& InUse() const { return m_inUse; }
    // The unassigned managers of one type, in the unassigned list's order.
    const List& TypeView(int type) const;

    // Rank from a roll of 0 to 99: below 15 executive, below 45 senior, else junior.
    static int RankOfRoll(int roll);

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
    Manager GetUnuseManager(int index) const;
    int GetUnuseManagerCount() const { return static_cast<int>(m_unused.size()); }
    int GetCurrentManagerIndex() const;

private:
    std::string FileName(std::string_view list) const;
    std::string CounterKey() const;
    List ReadList(std::string_view list) const;
    bool WriteList(std::string_view list, const List& managers) const;
    void SetCurrentManagerIndex(int value) const;
    Manager Hire(const std::string& cash);
    bool Place(const Manager& m, int pos);
    void RebuildTypeViews();
    BoostManager Draw(int id) const;
    static void Sort(List& managers);

    Kind m_kind;
    List m_unused;
    List m_inUse;
    std::array<List, kMaxTypes> m_typeViews;
};
