#include "game/mall/simulation/ManagerRoster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"
#include "game/app/DataManager.h"

namespace {

constexpr int kNames = 30;
constexpr int kGenders = 2;
constexpr int kRolls = 100;

struct RankTimes {
    int boostTime;
    int freezTime;
};
// By rank: junior, senior, executive.
constexpr std::array<RankTimes, 3> kRankTimes = {{{60, 300}, {180, 900}, {600, 1800}}};

} // namespace

int ManagerRoster::RankOfRoll(int roll) {
    if (roll < 15) return 2;
    if (roll < 45) return 1;
    return 0;
}

std::string ManagerRoster::FileName(std::string_view list) const {
    return std::string(m_kind.filePrefix) + std::string(list) + "_" + DataManager::Instance().GetPrefsAddString();
}

std::string ManagerRoster::CounterKey() const {
    return std::string(m_kind.counterKey) + DataManager::Instance().GetPrefsAddString();
}

int ManagerRoster::GetCurrentManagerIndex() const { return engine::Prefs::Get().GetInt(CounterKey(), 0); }

void ManagerRoster::SetCurrentManagerIndex(int value) const { engine::Prefs::Get().SetInt(CounterKey(), value); }

ManagerRoster::List ManagerRoster::ReadList(std::string_view list) const {
    const std::string name = FileName(list);
    List managers;
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return managers;
    const engine::NrbfList* items = root->AsList();
    if (!items) {
        engine::Log::Warning("Manager roster \"" + name + "\" holds no list; read as empty");
        return managers;
    }
    for (const engine::NrbfValue& item : items->Items()) {
        if (const engine::NrbfRecord* record = item.AsRecord()) {
            managers.push_back(std::make_shared<BoostManager>(BoostManager::FromRecord(*record)));
        } else {
            engine::Log::Warning("Manager roster \"" + name + "\" holds an entry that is no manager; skipped");
        }
    }
    return managers;
}

bool ManagerRoster::WriteList(std::string_view list, const List& managers) const {
    engine::NrbfList out(engine::NrbfType::Record(BoostManager::RecordClass()));
    out.Reserve(managers.size());
    for (const Manager& m : managers) out.Add(engine::NrbfValue(m->ToRecord()));
    const std::string name = FileName(list);
    if (engine::Nrbf::WriteFile(name, engine::NrbfValue(std::move(out)))) return true;
    engine::Log::Error("Manager roster \"" + name + "\" could not be written");
    return false;
}

void ManagerRoster::Sort(List& managers) {
    std::stable_sort(managers.begin(), managers.end(), [](const Manager& a, const Manager& b) { return a->rank > b->rank; });
}

void ManagerRoster::RebuildTypeViews() {
    for (List& view : m_typeViews) view.clear();
    for (const Manager& m : m_unused) {
        if (m->type >= 0 && m->type < m_kind.typeCount) m_typeViews[static_cast<size_t>(m->type)].push_back(m);
    }
}

void ManagerRoster::RefreshList() {
    m_unused = ReadList(kUnusedList);
    RebuildTypeViews();
    m_inUse = ReadList(kInUseList);
}

const ManagerRoster::List& ManagerRoster::TypeView(int type) const {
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
    if (id == 0 && m_kind.firstHireType >= 0) m.type = m_kind.firstHireType;
    m.rank = RankOfRoll(roll);
    m.boostTime = kRankTimes[static_cast<size_t>(m.rank)].boostTime;
    m.freezTime = kRankTimes[static_cast<size_t>(m.rank)].freezTime;
    m.boostEffect = m_kind.effects[static_cast<size_t>(m.type)][static_cast<size_t>(m.rank)];
    return m;
}

ManagerRoster::Manager ManagerRoster::Hire(const std::string& cash) {
    const int counter = GetCurrentManagerIndex();
    auto m = std::make_shared<BoostManager>(Draw(counter));
    m->hiredCash = cash;
    SetCurrentManagerIndex(counter + 1);
    return m;
}

bool ManagerRoster::Place(const Manager& m, int pos) {
    if (!GetManager(pos)) {
        m->assignedPos = pos;
        m_inUse.push_back(m);
        Sort(m_inUse);
        return WriteList(kInUseList, m_inUse);
    }
    m_unused.push_back(m);
    Sort(m_unused);
    List& view = m_typeViews[static_cast<size_t>(m->type)];
    view.push_back(m);
    Sort(view);
    return WriteList(kUnusedList, m_unused);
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
        if (GetCurrentManagerIndex() <= m->id) SetCurrentManagerIndex(m->id + 1);
        return true;
    }
    // The first hire is number 0, whatever a run that could not write its roster counted.
    SetCurrentManagerIndex(0);
    return Place(Hire(cash), pos);
}
