/*
 * Keeps the managers of one kind in two lists, unassigned and in use, each saved to its own file,
 * with a hire counter in the preferences that supplies ids. RefreshList loads both files, repairs
 * them against each other and rebuilds the per-type views of the unassigned list. Hiring,
 * assigning, unassigning and selling change the lists in memory and then write what changed. The
 * boost methods work on a manager's remaining times and the research percentages.
 */
#include "game/mall/simulation/ManagerRoster.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"
#include "game/mall/management/ResearchModel.h"

namespace {

// Upper bounds for the draws, themselves excluded: name indices run from 0 to 29.
constexpr int kNames = 30;
constexpr int kGenders = 2;
constexpr int kRolls = 100;

// Looked up by rank when a manager is drawn. Research lengthens the boost later, when it starts,
// not in this table.
struct RankTimes {
    int boostTime;
    int freezTime;
};
// By rank: junior, senior, executive.
constexpr std::array<RankTimes, 3> kRankTimes = {{{60, 300}, {180, 900}, {600, 1800}}};

// Turns a research percentage into a multiplier: 25 gives 1.25, and an effect without research
// stays at 1.
float ResearchRaise(int item) {
    if (item == ManagerRoster::kNoResearch) return 1.0f;
    return 1.0f + ResearchModel::Instance().GetCurrentPercentage(ManagerRoster::kRedTree, item) / 100.0f;
}

} // namespace

// For rolls 0 to 99 this gives 15% executives, 30% seniors and 55% juniors: 14 is rank 2, 15 is
// rank 1, 45 is rank 0.
int ManagerRoster::RankOfRoll(int roll) {
    if (roll < 15) return 2;
    if (roll < 45) return 1;
    return 0;
}

// The suffix is asked for on each call, so the file follows DataManager's current value; the
// counter key does the same.
std::string ManagerRoster::FileName(const Kind& kind, std::string_view list) {
    return std::string(kind.filePrefix) + std::string(list) + "_" + DataManager::Instance().GetPrefsAddString();
}

std::string ManagerRoster::CounterKey() const {
    return std::string(m_kind.counterKey) + DataManager::Instance().GetPrefsAddString();
}

int ManagerRoster::GetCurrentManagerIndex() const { return engine::Prefs::Get().GetInt(CounterKey(), 0); }

void ManagerRoster::SetCurrentManagerIndex(int value) const { engine::Prefs::Get().SetInt(CounterKey(), value); }

// No value means the file could not be read or holds no list; a readable list without entries
// comes back as an empty list. A bad entry costs only itself.
std::optional<ManagerRoster::List> ManagerRoster::Reserialize(const Kind& kind, std::string_view list) {
    const std::string name = FileName(kind, list);
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return std::nullopt;
    const engine::NrbfList* items = root->AsList();
    if (!items) {
        // Kept for inspection: the next write would otherwise replace it.
        engine::Log::Warning("Manager roster \"" + name + "\" holds no list; kept aside and read as empty");
        engine::Files::KeepAside(name);
        return std::nullopt;
    }
    List managers;
    for (const engine::NrbfValue& item : items->Items()) {
        if (const engine::NrbfRecord* record = item.AsRecord()) {
            managers.push_back(std::make_shared<BoostManager>(BoostManager::FromRecord(*record)));
        } else {
            engine::Log::Warning("Manager roster \"" + name + "\" holds an entry that is no manager; skipped");
        }
    }
    return managers;
}

bool ManagerRoster::Serialize(const Kind& kind, const List& managers, std::string_view list, Write write) {
    engine::NrbfList out(engine::NrbfType::Record(BoostManager::RecordClass()));
    out.Reserve(managers.size());
    for (const Manager& m : managers) out.Add(engine::NrbfValue(m->ToRecord()));
    const std::string name = FileName(kind, list);
    const engine::NrbfValue root(std::move(out));
    if (write == Write::Now ? engine::Nrbf::WriteFile(name, root) : engine::Nrbf::WriteFileQueued(name, root))
        return true;
    engine::Log::Error("Manager roster \"" + name + "\" could not be written");
    return false;
}

// Deletes the files only: the counter stays, and a loaded roster keeps its lists until
// RefreshList.
void ManagerRoster::ClearData(const Kind& kind) {
    engine::Files::Delete(FileName(kind, kUnusedList));
    engine::Files::Delete(FileName(kind, kInUseList));
}

// Highest rank first. The stable sort keeps equals in their order, so a manager just appended
// lands behind others of the same rank.
void ManagerRoster::Sort(List& managers) {
    std::stable_sort(managers.begin(), managers.end(), [](const Manager& a, const Manager& b) { return a->rank > b->rank; });
}

// The pointer is copied before the erase, so the manager outlives its place in the list. Null
// means the id is not there.
ManagerRoster::Manager ManagerRoster::Take(List& managers, int id) {
    const auto it = std::find_if(managers.begin(), managers.end(), [id](const Manager& m) { return m->id == id; });
    if (it == managers.end()) return nullptr;
    Manager m = *it;
    managers.erase(it);
    return m;
}

// The views share the manager objects with the unassigned list, so they must be rebuilt whenever
// its membership or order changes.
void ManagerRoster::RebuildTypeViews() {
    for (List& view : m_typeViews) view.clear();
    for (const Manager& m : m_unused) {
        if (m->type >= 0 && m->type < m_kind.typeCount) m_typeViews[static_cast<size_t>(m->type)].push_back(m);
    }
}

void ManagerRoster::Reconcile() {
    std::unordered_set<int> seen;
    const auto repeated = [&seen](const Manager& m) { return !seen.insert(m->id).second; };
    const size_t before = m_inUse.size() + m_unused.size();
    // The in-use list goes first, so a manager found in both files stays assigned and the
    // unassigned copy is dropped.
    std::erase_if(m_inUse, repeated);
    std::erase_if(m_unused, repeated);
    if (m_inUse.size() + m_unused.size() != before) {
        engine::Log::Warning("Manager roster \"" + std::string(m_kind.filePrefix) +
                             "\": a manager listed twice is kept once");
    }
    // The list a manager is in decides whether it is assigned.
    for (const Manager& m : m_unused) m->assignedPos = -1;
    int next = 0;
    for (const int id : seen) next = std::max(next, id + 1);
    // The counter is only raised, never lowered, so a new hire can't repeat a loaded id: with ids
    // 3 and 8 and a counter of 5, it becomes 9.
    if (GetCurrentManagerIndex() < next) SetCurrentManagerIndex(next);
}

void ManagerRoster::RefreshList() {
    m_unused = Reserialize(m_kind, kUnusedList).value_or(List{});
    m_inUse = Reserialize(m_kind, kInUseList).value_or(List{});
    Reconcile();
    RebuildTypeViews();
}

const ManagerRoster::List& ManagerRoster::TypeView(int type) const {
    // An unknown type gets this shared empty list, so the returned reference stays valid.
    static const List none;
    return type >= 0 && type < m_kind.typeCount ? m_typeViews[static_cast<size_t>(type)] : none;
}

ManagerRoster::Manager ManagerRoster::GetManager(int pos) const {
    for (const Manager& m : m_inUse) {
        if (m->assignedPos == pos) return m;
    }
    return nullptr;
}

ManagerRoster::Manager ManagerRoster::GetUnuseManager(int index) const {
    return index >= 0 && index < GetUnuseManagerCount() ? m_unused[static_cast<size_t>(index)] : nullptr;
}

BoostManager ManagerRoster::Draw(int id) const {
    BoostManager m;
    m.id = id;
    m.nameIdx = engine::Random::Range(0, kNames);
    m.gender = engine::Random::Range(0, kGenders);
    const int roll = engine::Random::Range(0, kRolls);
    m.type = engine::Random::Range(0, m_kind.typeCount);
    // Id 0 is the first hire, whose type the kind may fix; a negative firstHireType leaves it to
    // chance. This must come before the effect is looked up by type.
    if (id == 0 && m_kind.firstHireType >= 0) m.type = m_kind.firstHireType;
    m.rank = RankOfRoll(roll);
    m.boostTime = kRankTimes[static_cast<size_t>(m.rank)].boostTime;
    m.freezTime = kRankTimes[static_cast<size_t>(m.rank)].freezTime;
    m.boostEffect = m_kind.effects[static_cast<size_t>(m.type)][static_cast<size_t>(m.rank)];
    return m;
}

// Creates and counts the manager but puts it in no list; Place must follow, or it is lost.
ManagerRoster::Manager ManagerRoster::Hire(const std::string& cash) {
    const int counter = GetCurrentManagerIndex();
    auto m = std::make_shared<BoostManager>(Draw(counter));
    m->hiredCash = cash;
    SetCurrentManagerIndex(counter + 1);
    return m;
}

// A free position takes the newcomer; if it is occupied, the newcomer joins the unassigned list
// instead. Only the list that changed is written.
bool ManagerRoster::Place(const Manager& m, int pos, Write write) {
    if (!GetManager(pos)) {
        m->assignedPos = pos;
        m_inUse.push_back(m);
        Sort(m_inUse);
        return Serialize(m_kind, m_inUse, kInUseList, write);
    }
    m_unused.push_back(m);
    Sort(m_unused);
    RebuildTypeViews();
    return Serialize(m_kind, m_unused, kUnusedList, write);
}

ManagerRoster::Manager ManagerRoster::NewManager(int pos, const std::string& cash) {
    Manager m = Hire(cash);
    Place(m, pos);
    return m;
}

// The roster file is written at once but the counter only when the frame's preferences are
// committed, so a kill in between leaves the manager without its count.
bool ManagerRoster::HireFirst(int pos, const std::string& cash) {
    if (const Manager m = GetManager(pos)) {
        // A repeated call hires nobody but repairs the count: with manager 0 present and a counter
        // of 0, it becomes 1.
        if (GetCurrentManagerIndex() <= m->id) SetCurrentManagerIndex(m->id + 1);
        return true;
    }
    // The first hire is number 0, whatever a run that could not write its roster counted.
    SetCurrentManagerIndex(0);
    return Place(Hire(cash), pos, Write::Now);
}

// The unassigned file goes first and may also name the manager just assigned. If the in-use file
// then fails to be written, that manager is still on disk; if both succeed, Reconcile drops the
// extra copy on loading.
bool ManagerRoster::WriteBoth(const Manager& alsoKept) {
    List unusedFile = m_unused;
    if (alsoKept) unusedFile.push_back(alsoKept);
    // Each result is stored before they are combined, so a failed first write does not skip the
    // second.
    const bool unusedWritten = Serialize(m_kind, unusedFile, kUnusedList);
    const bool inUseWritten = Serialize(m_kind, m_inUse, kInUseList);
    Changed();
    return unusedWritten && inUseWritten;
}

void ManagerRoster::Changed() {
    // Views are rebuilt before listeners run, so they see the new lists.
    RebuildTypeViews();
    acionChanged.Invoke();
}

bool ManagerRoster::Assign(const BoostManager& bm, int pos) {
    if (pos < 0 || pos >= m_kind.positions) {
        engine::Log::Warning("Manager roster: no station " + std::to_string(pos) + " to assign to");
        return false;
    }
    // Taken only after the position check, so a refused position leaves the lists untouched.
    const Manager m = Take(m_unused, bm.id);
    if (!m) {
        engine::Log::Warning("Manager roster: manager " + std::to_string(bm.id) + " is not unassigned");
        return false;
    }
    // Loops because loaded data may hold several managers at one position; each goes back to the
    // unassigned list.
    while (const Manager present = GetManager(pos)) {
        Take(m_inUse, present->id);
        present->assignedPos = -1;
        m_unused.push_back(present);
    }
    m->assignedPos = pos;
    m_inUse.push_back(m);
    Sort(m_unused);
    Sort(m_inUse);
    return WriteBoth(m);
}

bool ManagerRoster::Unassign(const BoostManager& bm) {
    const Manager m = Take(m_inUse, bm.id);
    if (!m) {
        engine::Log::Warning("Manager roster: manager " + std::to_string(bm.id) + " is not assigned");
        return false;
    }
    m->assignedPos = -1;
    m_unused.push_back(m);
    Sort(m_unused);
    Sort(m_inUse);
    // No extra copy is needed, as the manager is already in the unassigned list, which is written
    // first.
    return WriteBoth(nullptr);
}

// Only unassigned managers can be sold; for an assigned one the result is false. The list is
// written and listeners are told either way.
bool ManagerRoster::Sell(const BoostManager& bm) {
    const bool removed = Take(m_unused, bm.id) != nullptr;
    Serialize(m_kind, m_unused, kUnusedList);
    Changed();
    return removed;
}

float ManagerRoster::BoostFactor(int pos, int type) const {
    if (type < 0 || type >= m_kind.typeCount) return 1.0f;
    const Manager m = GetManager(pos);
    if (!m || m->leftBoostTime <= 0 || m->type != type) return 1.0f;
    // An effect of 200 with 10% research gives 2.0 * 1.1 = 2.2. Without a running boost of this
    // type at the position, the factor stays 1.
    return static_cast<float>(m->boostEffect) / 100.0f * ResearchRaise(m_kind.factorResearch[static_cast<size_t>(type)]);
}

// Stretches the base time by research: 60 with 50% becomes 90.
float ManagerRoster::BoostLength(const BoostManager& manager) const {
    return static_cast<float>(manager.boostTime) * ResearchRaise(m_kind.boostLengthResearch);
}

// Refused while a boost or its freeze is still running. Only the passed manager changes; nothing
// is saved and the freeze is not started here.
bool ManagerRoster::StartBoost(BoostManager& manager) const {
    if (manager.leftBoostTime > 0 || manager.leftFreezTime > 0) return false;
    manager.leftBoostTime = BoostLength(manager);
    return manager.leftBoostTime > 0;
}
