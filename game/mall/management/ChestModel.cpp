/*
 * Rolls new chests, keeps one saved list per kind, and turns an opening into worker grants.
 * Adding, removing and opening first call SettleOpening, then read the kind's list, change it,
 * save it and raise Changed. Opening takes a detour: the outcome is written as one record, and
 * Apply copies it into the worker files and the list file before deleting it. GetChestList reads
 * that record ahead of the list file, so counts are right while it is still there.
 */
#include "game/mall/management/ChestModel.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfType.h"
#include "engine/io/RecordWriter.h"
#include "engine/platform/Random.h"
#include "game/mall/management/ChestTips.h"
#include "game/mall/management/CollectibleModel.h"

using engine::NrbfType;
using engine::Random;

namespace {

constexpr int kCommon = 0, kRare = 1, kEpic = 2, kLegendary = 3;
// Worker indices per rarity.
constexpr std::array<int, 4> kIndices = {4, 3, 2, 1};

// --- generation ------------------------------------------------------------------------------

// A random group of the first rarity in `order` that has one, leaving out `except`; -1 when
// no group qualifies.
int PickGroup(const std::vector<Cards>& groups, std::initializer_list<int> order, int except = -1) {
    // Sixteen places are enough for the largest chest, which has 12 groups; the loop's bound stops
    // the scan if a list ever holds more candidates.
    std::array<int, 16> candidates{};
    for (int rarity : order) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(groups.size()) && n < static_cast<int>(candidates.size()); ++i)
            if (i != except && groups[i].color == rarity) candidates[n++] = i;
        // The upper bound of Range is exclusive, so n candidates give positions 0 to n - 1. A
        // later rarity is looked at only when the earlier ones have no group at all.
        if (n > 0) return candidates[Random::Range(0, n)];
    }
    return -1;
}

bool Any(const std::vector<Cards>& groups, int rarity) {
    return std::any_of(groups.begin(), groups.end(), [rarity](const Cards& c) { return c.color == rarity; });
}

// Gives each group its own roll, then repairs the result so that the chest holds what its kind
// needs: a rare group in a Rare chest, an epic one in an Epic chest, an epic and a legendary one
// in a Legendary chest. A Tutorial chest is left alone, as NewOneChest replaces its groups anyway.
void RollRarities(std::vector<Cards>& groups, ChestType type) {
    for (Cards& c : groups) {
        if (type == ChestType::Tutorial) break;
        const int r = Random::Range(0, 100);
        switch (type) {
        case ChestType::Common: c.color = r >= 95 ? kRare : kCommon; break;
        case ChestType::Rare: c.color = r >= 80 ? kRare : kCommon; break;
        // Of the values 0 to 99, 70 give common, 20 rare and 10 epic.
        case ChestType::Epic: c.color = r < 70 ? kCommon : (r < 90 ? kRare : kEpic); break;
        // A Legendary chest has the same 20 values for rare, but the top 10 fall back to common:
        // its epic and legendary groups come only from ForceGroup below.
        default: c.color = r >= 70 && r < 90 ? kRare : kCommon; break;
        }
    }
    const int n = static_cast<int>(groups.size());
    // No rare group here means that they are all common, so any of them can be raised. With six
    // groups at 80 in 100 for common, this happens to about 26 in 100 chests.
    if (type == ChestType::Rare && !Any(groups, kRare)) groups[Random::Range(0, n)].color = kRare;
    // The forced epic group keeps 1 to 4 cards. ForceGroup converts only common or rare groups, so
    // the legendary call that follows cannot use up the epic group made here.
    if ((type == ChestType::Epic && !Any(groups, kEpic)) || type == ChestType::Legendary)
        ChestModel::ForceGroup(groups, kEpic, Random::Range(1, 5));
    if (type == ChestType::Legendary) ChestModel::ForceGroup(groups, kLegendary, 1);
}

// --- files -----------------------------------------------------------------------------------

engine::NrbfList ChestList(const std::vector<Chest>& chests) {
    engine::NrbfList list(NrbfType::Record(Chest::RecordClass()));
    list.Reserve(chests.size());
    for (const Chest& c : chests) list.Add(engine::NrbfValue(c.ToRecord()));
    return list;
}

std::vector<Chest> ChestsOf(const engine::NrbfList& list, const std::string& name) {
    std::vector<Chest> chests;
    for (const engine::NrbfValue& item : list.Items()) {
        const engine::NrbfRecord* r = item.AsRecord();
        std::optional<Chest> chest = r ? Chest::FromRecord(*r) : std::nullopt;
        if (chest) chests.push_back(std::move(*chest));
        else engine::Log::Warning("Chest file \"" + name + "\" holds an entry that is no chest; skipped");
    }
    return chests;
}

// WriteOpening and ReadOpening go by these field names, so a rename has to be made in all three.
const std::shared_ptr<const engine::NrbfClass>& OpeningClass() {
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "ChestOpening",
        {{"type", NrbfType::Int32()},
         {"chests", NrbfType::List(NrbfType::Record(Chest::RecordClass()))},
         {"workers", NrbfType::List(NrbfType::Record(Worker::RecordClass()))}});
    return cls;
}

// Holds end states, not amounts to add: a worker is stored as it stands after the grant, which is
// what lets Apply run twice on one record with the same result.
struct Opening {
    ChestType type = ChestType::Tutorial;
    std::vector<Chest> chests;    // the kind's list after the opening
    std::vector<Worker> workers;  // every granted worker as it stands after it
};

// The record goes only once every file it names is on the disk: a write that failed (a full
// disk) leaves it for the next try, which writes the same files again.
bool Apply(const Opening& o) {
    engine::RecordWriter& writer = engine::RecordWriter::Get();
    // The return values cover only what the calls can tell at once. Wait lets the queued writes
    // finish, and a failure count that has moved since this point shows that one of them went
    // wrong later.
    const uint64_t failedBefore = writer.Failures();
    bool written = true;
    // The &= form still makes each call after an earlier one has failed, so one bad file does not
    // keep the others from being written in this try.
    for (const Worker& w : o.workers) written &= CollectibleModel::WorkManSerialize(w, w.type, w.color, w.index);
    written &= ChestModel::ChestListSerialize(o.type, o.chests);
    writer.Wait();
    if (!written || writer.Failures() != failedBefore) {
        engine::Log::Error("Chest opening could not be saved whole; its record is kept and it is finished later");
        return false;
    }
    engine::Files::Delete(ChestModel::kOpeningFile);
    return true;
}

// Written in place, not queued: what follows may only start once the record is known to be
// on the disk.
bool WriteOpening(const Opening& o) {
    engine::NrbfRecord r(OpeningClass());
    r.Set("type", static_cast<int>(o.type));
    r.Set("chests", engine::NrbfValue(ChestList(o.chests)));
    engine::NrbfList workers(NrbfType::Record(Worker::RecordClass()));
    for (const Worker& w : o.workers) workers.Add(engine::NrbfValue(w.ToRecord()));
    r.Set("workers", engine::NrbfValue(std::move(workers)));
    return engine::Nrbf::WriteFile(ChestModel::kOpeningFile, engine::NrbfValue(std::move(r)));
}

std::optional<Opening> ReadOpening() {
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(ChestModel::kOpeningFile);
    if (!root) return std::nullopt;
    const engine::NrbfRecord* r = root->AsRecord();
    const engine::NrbfList* chests = r ? r->GetList("chests") : nullptr;
    const engine::NrbfList* workers = r ? r->GetList("workers") : nullptr;
    const int type = r ? r->GetInt("type", -1) : -1;
    // A missing type was read as -1 and fails IsChestType like any number out of range. An
    // unusable record counts as none: FinishPending reports Nothing for it, so it does not block
    // later chest changes the way a failed Apply does.
    if (!chests || !workers || !ChestModel::IsChestType(type)) {
        engine::Log::Warning("Chest opening record is unreadable; kept aside and not applied");
        engine::Files::KeepAside(ChestModel::kOpeningFile);
        return std::nullopt;
    }
    Opening o;
    o.type = static_cast<ChestType>(type);
    o.chests = ChestsOf(*chests, ChestModel::kOpeningFile);
    for (const engine::NrbfValue& item : workers->Items())
        if (const engine::NrbfRecord* w = item.AsRecord()) o.workers.push_back(Worker::FromRecord(*w));
    return o;
}

// Done and Failed both mean that a usable record was found; Failed leaves it in place, so the next
// call tries again.
enum class Finish { Nothing, Done, Failed };

Finish FinishPending() {
    const std::optional<Opening> o = ReadOpening();
    if (!o) return Finish::Nothing;
    engine::Log::Info("Finishing a chest opening that was interrupted");
    return Apply(*o) ? Finish::Done : Finish::Failed;
}

// While an opening is not yet saved whole its record is the truth: the kind's file may still
// hold the chest that was opened.
std::optional<std::vector<Chest>> PendingList(ChestType type) {
    if (!engine::Files::Exists(ChestModel::kOpeningFile)) return std::nullopt;
    std::optional<Opening> o = ReadOpening();
    // An opening concerns one kind, so for the others the list file stays the source. An empty
    // list is still a result: after the last chest was opened it must win over a file that may yet
    // hold that chest.
    if (!o || o->type != type) return std::nullopt;
    return std::move(o->chests);
}

} // namespace

// The name table is indexed unchecked, so the kind has to be a valid one; Rare gives
// "chest_list_Rare".
std::string ChestModel::FileName(ChestType type) {
    return kFilePrefix + std::string(kChestTypeNames[static_cast<size_t>(type)]);
}

void ChestModel::ForceGroup(std::vector<Cards>& groups, int rarity, int keep) {
    // A chest whose rolls left no common group takes the forced group from the rare ones, so
    // the choice always ends.
    const int chosen = PickGroup(groups, {kCommon, kRare});
    if (chosen < 0) return;
    Cards& group = groups[chosen];
    group.color = rarity;
    if (group.count <= keep) return;
    // The chosen group has to be left out: once it has turned epic it could be picked to receive
    // its own surplus, and those cards would be lost. When no other group qualifies, it keeps all
    // its cards, even above the limit.
    const int other = PickGroup(groups, {kCommon, kRare, kEpic}, chosen);
    if (other < 0) return;
    // With 7 cards and a limit of 3, the other group gains 4 and this one ends at 3.
    groups[other].count += group.count - keep;
    group.count = keep;
}

Chest ChestModel::NewOneChest(ChestType type) {
    const int k = static_cast<int>(type);
    Chest chest;
    chest.type = k;
    std::vector<Cards>& groups = chest.ListCards;
    groups.assign(static_cast<size_t>(cardsGroudCount[k]), Cards{1, 0, kCommon, 0});
    // Each group already holds one card, so only the rest is dealt out: a Common chest has 20
    // cards in 3 groups, which leaves 17.
    int remaining = cardsCount[k] - cardsGroudCount[k];
    // Each card added is a fair coin: one raw draw gives 32 of them, so a big chest does not
    // cost hundreds of draws.
    std::uint32_t coins = 0;
    int coinsLeft = 0;
    do {
        for (Cards& c : groups) {
            if (coinsLeft == 0) {
                coins = static_cast<std::uint32_t>(Random::Generator()());
                coinsLeft = 32;
            }
            const int add = static_cast<int>(coins & 1u);
            coins >>= 1;
            --coinsLeft;
            c.count += add;
            remaining -= add;
        }
    } while (remaining > 0);
    // Comes after the dealing, because ForceGroup moves cards between groups, and before the
    // workers are drawn, because the range of an index depends on the rarity.
    RollRarities(groups, type);
    for (Cards& c : groups) {
        c.type = Random::Range(0, CollectibleModel::kKinds);
        // The table gives exclusive bounds, so a common group gets index 0 to 3 and an epic one 0
        // or 1. A legendary group can only get 0 and needs no draw.
        c.index = c.color == kLegendary ? 0 : Random::Range(0, kIndices[c.color]);
    }
    // The first chest always brings the first rare elevator operator.
    if (type == ChestType::Tutorial) groups = {Cards{1, 0, kRare, 0}};
    return chest;
}

std::optional<std::vector<Chest>> ChestModel::ChestListReserialize(ChestType type) {
    const std::string name = FileName(type);
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return std::nullopt;
    const engine::NrbfList* list = root->AsList();
    if (!list) {
        // Kept for inspection: the next add would otherwise write a fresh list over it.
        engine::Log::Warning("Chest file \"" + name + "\" holds no list; kept aside and read as empty");
        engine::Files::KeepAside(name);
        return std::nullopt;
    }
    return ChestsOf(*list, name);
}

bool ChestModel::ChestListSerialize(ChestType type, const std::vector<Chest>& chests) {
    const std::string name = FileName(type);
    if (engine::Nrbf::WriteFileQueued(name, engine::NrbfValue(ChestList(chests)))) return true;
    engine::Log::Error("Chest file \"" + name + "\" could not be written");
    return false;
}

std::optional<std::vector<Chest>> ChestModel::GetChestList(ChestType type) {
    std::optional<std::vector<Chest>> read = PendingList(type);
    if (!read) read = ChestListReserialize(type);
    lists[static_cast<size_t>(type)] = read ? *read : std::vector<Chest>{};
    return read;
}

// Reads the saved list afresh on each call; a missing file counts as 0.
int ChestModel::GetChestCount(ChestType type) {
    const std::optional<std::vector<Chest>> list = GetChestList(type);
    return list ? static_cast<int>(list->size()) : 0;
}

std::optional<ChestType> ChestModel::BestKindWithChest() {
    // Kinds are numbered by rising value, so counting down from Legendary stops at the best one
    // that has a chest.
    for (int k = kChestTypeCount - 1; k >= 0; --k)
        if (GetChestCount(static_cast<ChestType>(k)) > 0) return static_cast<ChestType>(k);
    return std::nullopt;
}

void ChestModel::AddChests(ChestType type, int count) {
    if (!IsChestType(static_cast<int>(type)) || count < 1) {
        engine::Log::Warning("Chests to add of kind " + std::to_string(static_cast<int>(type)) + " x" +
                             std::to_string(count) + "; nothing added");
        return;
    }
    if (!SettleOpening()) return;
    std::vector<Chest> chests = GetChestList(type).value_or(std::vector<Chest>{});
    for (int i = 0; i < count; ++i) chests.push_back(NewOneChest(type));
    ChestListSerialize(type, chests);
    Changed();
}

bool ChestModel::RemoveChestFromList(ChestType type, int index) {
    if (!IsChestType(static_cast<int>(type)) || !SettleOpening()) return false;
    std::vector<Chest> chests = GetChestList(type).value_or(std::vector<Chest>{});
    if (index < 0 || index >= static_cast<int>(chests.size())) {
        engine::Log::Warning("No chest " + std::to_string(index) + " of kind " + FileName(type) + " to remove");
        return false;
    }
    chests.erase(chests.begin() + index);
    ChestListSerialize(type, chests);
    Changed();
    return true;
}

std::optional<ChestModel::Opened> ChestModel::OpenFirstChest(ChestType type) {
    if (!IsChestType(static_cast<int>(type)) || !SettleOpening()) return std::nullopt;
    std::vector<Chest> chests = GetChestList(type).value_or(std::vector<Chest>{});
    if (chests.empty()) return std::nullopt;
    // The chest is copied out first, since the erase destroys the original.
    Opened opened{chests.front(), {}};
    chests.erase(chests.begin());

    // Groups of one worker add up in order, each shown from where the one before left it.
    std::map<std::array<int, 3>, Worker> granted;
    std::vector<Worker> order;
    for (const Cards& c : opened.chest.ListCards) {
        // A group skipped here grants nothing, but the chest is still used up and its other groups
        // still count.
        if (!CollectibleModel::IsWorker(c.type, c.color, c.index) || c.count < 1) {
            engine::Log::Warning("A chest card group names no worker; skipped");
            continue;
        }
        const std::array<int, 3> key{c.type, c.color, c.index};
        const auto it = granted.find(key);
        // The worker files are not written until Apply, so a worker met earlier in this chest has
        // to come from the map. With groups of 3 and 5 for one worker, the second starts from the
        // state after the 3, and the map ends with the state after all 8.
        const std::optional<Worker> before =
            it != granted.end() ? std::optional<Worker>(it->second) : CollectibleModel::GetWorker(c.type, c.color, c.index);
        const Worker after = CollectibleModel::Grant(before, c.type, c.color, c.index, c.count);
        granted[key] = after;
        opened.groups.push_back({c, before, after});
    }
    Opening o{type, std::move(chests), {}};
    for (const auto& [key, w] : granted) o.workers.push_back(w);
    // This opening has not touched the list file yet, so giving up here leaves the chest in its
    // list.
    if (!WriteOpening(o)) {
        engine::Log::Error("Chest opening could not be recorded; the chest stays closed");
        return std::nullopt;
    }
    // Recorded is granted: what did not reach the disk yet is finished from the record.
    Apply(o);
    // Right even when Apply failed: the record is then still there, and the listeners' counts are
    // read from it without the opened chest.
    Changed();
    return opened;
}

// A list written while an opening is still not saved whole would be overwritten by it when it
// is, and a new opening's record would replace it, and with it the workers only it holds.
bool ChestModel::SettleOpening() {
    const Finish earlier = FinishPending();
    if (earlier == Finish::Failed) {
        engine::Log::Error("An earlier chest opening is still not saved; the chests stay as they are until it is");
        return false;
    }
    // Raised here as well because the caller may still stop without a change of its own, for
    // example on an index with no chest.
    if (earlier == Finish::Done) Changed();
    return true;
}

bool ChestModel::FinishPendingOpen() {
    // True also when the record was found but could not be saved whole, so the result does not
    // mean that the opening is finished. Listeners are told only if the model already exists; none
    // is created for it.
    if (FinishPending() == Finish::Nothing) return false;
    if (HasInstance()) Instance().Changed();
    return true;
}

void ChestModel::ClearData() {
    for (int k = 0; k < kChestTypeCount; ++k) engine::Files::Delete(FileName(static_cast<ChestType>(k)));
    // Left behind, this record would be applied by the next FinishPending and bring back its
    // chests and workers.
    engine::Files::Delete(kOpeningFile);
}

void ChestModel::Changed() { ChestTips::acionOpenFloor10.Invoke(); }
