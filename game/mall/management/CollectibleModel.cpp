/*
 * Keeps one worker record for each kind and slot, in a file and in a memory cache, and derives
 * levels and multipliers from fixed tables. The first read of a slot goes through GetWorker to
 * WorkManReserialize; later reads come from the cache. Changes are worked out on copies by
 * AddFragments and Grant, and take effect only when WorkManSerialize stores the result. The active
 * choice is held apart from the records, as one slot number per kind in the preferences.
 */
#include "game/mall/management/CollectibleModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Prefs.h"
#include "game/app/SingletonRegistry.h"
#include "game/mall/simulation/ElevatorRoom.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/WarehouseController.h"

namespace {

// Each first slot is the sum of the counts before it: 4, 4 + 3 = 7, 7 + 2 = 9. Both tables and
// kSlots must change together.
constexpr std::array<int, CollectibleModel::kRarities> kFirstSlot = {0, 4, 7, 9};
constexpr std::array<int, CollectibleModel::kRarities> kPerRarity = {4, 3, 2, 1};
// The level-1 multiplier of each rarity.
constexpr std::array<float, CollectibleModel::kRarities> kFirstTimes = {1.0f, 1.5f, 2.0f, 3.0f};

// The loaded flag tells "not read yet" from "read and found missing", so an absent file is not
// looked up again on each call.
struct Cache {
    std::array<std::array<bool, CollectibleModel::kSlots>, CollectibleModel::kKinds> loaded{};
    std::array<std::array<std::optional<Worker>, CollectibleModel::kSlots>, CollectibleModel::kKinds> workers{};
};

// The reset is registered by a static initialiser, so it is added once, on the first call, however
// often the cache is used.
Cache& Memory() {
    static Cache cache;
    static const bool registered = (SingletonRegistry::Add([] { cache = Cache{}; }), true);
    (void)registered;
    return cache;
}

bool IsKind(int type) { return type >= 0 && type < CollectibleModel::kKinds; }
bool IsSlot(int slot) { return slot >= 0 && slot < CollectibleModel::kSlots; }

std::string ActiveKey(int type) { return CollectibleModel::kActiveKey + std::to_string(type); }

// A record that does not fit its file's name or its tables cannot be trusted for any figure.
bool Fits(const Worker& w, int type, int color, int index) {
    // The slot comes from the requested color and index, which the caller has already checked.
    // Taking it from the record could index the level table out of range when the file is damaged.
    const int slot = CollectibleModel::SlotOf(color, index);
    return w.type == type && w.color == color && w.index == index && w.level >= 0 &&
           w.level <= CollectibleModel::LastLevel(slot) && w.currentFragmentCount >= 0 && w.totalFragmentCount >= 0;
}

} // namespace

// Searches from the highest rarity down and takes the first whose start is not above the slot.
// Slot 8 is below 9 but not below 7, so it has rarity 2 and index 1. The slot's range is not
// checked here; GetWorkerAt does that first.
int CollectibleModel::GetColor(int slot) {
    for (int c = kRarities - 1; c >= 0; --c)
        if (slot >= kFirstSlot[c]) return c;
    return 0;
}

int CollectibleModel::GetIndex(int slot) { return slot - kFirstSlot[GetColor(slot)]; }

int CollectibleModel::SlotOf(int color, int index) { return kFirstSlot[color] + index; }

bool CollectibleModel::IsWorker(int type, int color, int index) {
    return IsKind(type) && color >= 0 && color < kRarities && index >= 0 && index < kPerRarity[color];
}

// Keeps the last level with a positive multiplier, as the tables fill up with zeros past a
// worker's end. Slot 9 has figures for levels 1 to 4, so the result is 4.
int CollectibleModel::LastLevel(int slot) {
    int last = 1;
    for (int l = 1; l < kLevels; ++l)
        if (workerTimes[slot][l] > 0) last = l;
    return last;
}

std::string CollectibleModel::FileName(int type, int color, int index) {
    return kFilePrefix + std::to_string(type) + "_" + std::to_string(color) + "_" + std::to_string(index);
}

std::optional<Worker> CollectibleModel::WorkManReserialize(int type, int color, int index) {
    if (!IsWorker(type, color, index)) return std::nullopt;
    const std::string name = FileName(type, color, index);
    const std::optional<engine::NrbfValue> root = engine::Nrbf::ReadFile(name);
    if (!root) return std::nullopt;
    const engine::NrbfRecord* record = root->AsRecord();
    std::optional<Worker> worker;
    if (record) worker = Worker::FromRecord(*record);
    if (!worker || !Fits(*worker, type, color, index)) {
        // Kept for inspection: the set-up would otherwise write a fresh record over it.
        engine::Log::Warning("Worker file \"" + name + "\" holds no worker of its slot; kept aside and read as missing");
        engine::Files::KeepAside(name);
        return std::nullopt;
    }
    return worker;
}

// The arguments choose the file and the cache entry, and the worker's own type, color and index
// must match them. A mismatch would be served from memory now but refused by Fits at the next read
// from the file.
bool CollectibleModel::WorkManSerialize(const Worker& worker, int type, int color, int index) {
    if (!IsWorker(type, color, index)) return false;
    const std::string name = FileName(type, color, index);
    const bool written = engine::Nrbf::WriteFileQueued(name, engine::NrbfValue(worker.ToRecord()));
    if (!written) engine::Log::Error("Worker file \"" + name + "\" could not be written");
    Cache& cache = Memory();
    const int slot = SlotOf(color, index);
    // A failed write leaves the file as it was: the next read goes back to it.
    cache.loaded[type][slot] = written;
    cache.workers[type][slot] = written ? std::optional<Worker>(worker) : std::nullopt;
    return written;
}

// Hands out a copy, so changing the result alters nothing until it is passed to WorkManSerialize.
std::optional<Worker> CollectibleModel::GetWorker(int type, int color, int index) {
    if (!IsWorker(type, color, index)) return std::nullopt;
    Cache& cache = Memory();
    const int slot = SlotOf(color, index);
    if (!cache.loaded[type][slot]) {
        cache.workers[type][slot] = WorkManReserialize(type, color, index);
        cache.loaded[type][slot] = true;
    }
    return cache.workers[type][slot];
}

std::optional<Worker> CollectibleModel::GetWorkerAt(int type, int slot) {
    if (!IsSlot(slot)) return std::nullopt;
    return GetWorker(type, GetColor(slot), GetIndex(slot));
}

int CollectibleModel::GetActiveSlot(int type) { return engine::Prefs::Get().GetInt(ActiveKey(type), 0); }

int CollectibleModel::GetActive(int type) {
    const int slot = GetActiveSlot(type);
    return GetWorkerAt(type, slot) ? slot : 0;
}

float CollectibleModel::ActiveTimes(int type) {
    const std::optional<Worker> w = GetWorkerAt(type, GetActiveSlot(type));
    // A multiplier of zero or less counts as 1, so a bad record cannot wipe out the figures it
    // scales.
    return w && w->IsOwned() && w->times > 0 ? w->times : 1.0f;
}

bool CollectibleModel::SetActive(int type, int slot) {
    const std::optional<Worker> w = GetWorkerAt(type, slot);
    if (!w || !w->IsOwned()) return false;
    // Stored before the station refreshes, so a refresh that asks for the active slot gets the new
    // one. With no station running, the choice is still kept.
    engine::Prefs::Get().SetInt(ActiveKey(type), slot);
    if (type == kPorterKind) {
        if (WarehouseController* c = WarehouseController::Instance()) c->RefreshWorkers();
    } else if (type == kClerkKind) {
        if (FloorStoreOpenMananger* t = FloorStoreOpenMananger::Instance()) t->RefreshWorkers();
    } else if (ElevatorRoom* room = ElevatorRoom::Instance()) {
        room->RefreshElevatorOpertor();
    }
    return true;
}

// The record starts at level 0, although it already carries the level-1 multiplier. Its first
// threshold is 1 in each rarity, so a single fragment lifts it to level 1. Only the first common
// worker starts without the new mark.
Worker CollectibleModel::GenerateWorkerLevelOne(int type, int color, int index) {
    Worker w;
    w.type = type;
    w.color = color;
    w.index = index;
    w.level = 0;
    w.currentFragmentCount = 0;
    w.totalFragmentCount = workerLevelUpFragments[color][0];
    w.isNew = color != 0 || index != 0;
    w.times = kFirstTimes[color];
    return w;
}

// Each pass pays the current threshold and loads the next one. A slot 0 worker at level 1 with no
// fragments that gets 14 pays 5 and then 8, and ends at level 3 with 1 of 18 and multiplier 1.7.
// The color and index must be valid, since they index the tables unchecked.
Worker CollectibleModel::AddFragments(Worker w, int count) {
    const int slot = SlotOf(w.color, w.index);
    const int last = LastLevel(slot);
    w.currentFragmentCount += count;
    while (w.level < last && w.currentFragmentCount >= w.totalFragmentCount) {
        w.isNew = true;
        w.currentFragmentCount -= w.totalFragmentCount;
        ++w.level;
        w.totalFragmentCount = workerLevelUpFragments[w.color][w.level];
        w.times = workerTimes[slot][w.level];
    }
    return w;
}

std::optional<Worker> CollectibleModel::WorkerAddFragment(int type, int color, int index, int count) {
    if (!IsWorker(type, color, index) || count < 0) {
        engine::Log::Warning("Fragments for a worker that cannot exist (kind " + std::to_string(type) + ", rarity " +
                             std::to_string(color) + ", index " + std::to_string(index) + "); nothing granted");
        return std::nullopt;
    }
    const Worker grown = Grant(GetWorker(type, color, index), type, color, index, count);
    WorkManSerialize(grown, type, color, index);
    return grown;
}

// Creating a missing worker costs one fragment: a count of 3 leaves 2, of which one buys level 1
// and one stays over. The max keeps a count of 0 from turning into -1.
Worker CollectibleModel::Grant(const std::optional<Worker>& worker, int type, int color, int index, int count) {
    if (worker) return AddFragments(*worker, count);
    return AddFragments(GenerateWorkerLevelOne(type, color, index), std::max(count - 1, 0));
}

void CollectibleModel::InitOnce() {
    for (int type = 0; type < kKinds; ++type) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const int color = GetColor(slot), index = GetIndex(slot);
            // A file that was unreadable and kept aside also reads as missing here, so its slot
            // gets a fresh record.
            if (!GetWorker(type, color, index)) WorkManSerialize(GenerateWorkerLevelOne(type, color, index), type, color, index);
        }
        const std::optional<Worker> first = GetWorker(type, 0, 0);
        if (first && !first->IsOwned()) {
            // One fragment meets the level-0 threshold of 1. AddFragments sets isNew on a rise, so
            // the flag is cleared afterwards for this starting worker.
            Worker owned = AddFragments(*first, 1);
            owned.isNew = false;
            WorkManSerialize(owned, type, 0, 0);
        }
    }
}

// The cache must go along with the files, or GetWorker would keep serving the deleted records. The
// stored active slots stay, and GetActive answers 0 while their workers are missing.
void CollectibleModel::ClearData() {
    for (int type = 0; type < kKinds; ++type)
        for (int slot = 0; slot < kSlots; ++slot) engine::Files::Delete(FileName(type, GetColor(slot), GetIndex(slot)));
    ForgetCache();
}

void CollectibleModel::ForgetCache() { Memory() = Cache{}; }
