#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/mall/management/Worker.h"

// The collectible workers: ten a kind in four rarities, each kept in its own record file,
// levelled by fragments from the mall chests. One owned worker a kind is active; its
// multiplier scales its station's figures and its slot picks the station's look.
//
// Records are read from their files once and then served from memory; every change goes
// through here and is written through at once, so the files and the memory copy agree.
class CollectibleModel {
public:
    // Kinds: 0 elevator operator, 1 clerks, 2 porters.
    static constexpr int kElevatorKind = 0;
    static constexpr int kClerkKind = 1;
    static constexpr int kPorterKind = 2;
    static constexpr int kKinds = 3;
    static constexpr int kSlots = 10;
    static constexpr int kRarities = 4;
    static constexpr int kLevels = 12;
    static constexpr const char* kFilePrefix = "currentExpeditionItem_";
    static constexpr const char* kActiveKey = "active_charactor_";

    // Fragments to rise from a level to the next, by rarity.
    static constexpr std::array<std::array<int, kLevels>, kRarities> workerLevelUpFragments = {{
        {1, 5, 8, 18, 25, 50, 75, 125, 175, 250, 500, 750},
        {1, 3, 5, 8, 12, 17, 33, 50, 83, 117, 167, 242},
        {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135},
        {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135},
    }};
    // The multiplier by slot and level; 0 past a worker's last level. All three kinds share it.
    static constexpr std::array<std::array<float, kLevels>, kSlots> workerTimes = {{
        {0, 1.0f, 1.5f, 1.7f, 1.9f, 2.1f, 2.4f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f},
        {0, 1.0f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.5f, 2.7f, 2.9f, 3.2f, 3.4f},
        {0, 1.0f, 1.5f, 1.8f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f, 4.1f},
        {0, 1.0f, 1.5f, 1.7f, 2.0f, 2.2f, 2.5f, 2.8f, 3.1f, 3.5f, 3.8f, 4.2f},
        {0, 1.5f, 2.1f, 2.4f, 2.7f, 3.0f, 3.3f, 3.7f, 4.0f, 4.4f, 4.7f, 0},
        {0, 1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.2f, 5.8f, 0},
        {0, 1.5f, 2.1f, 2.5f, 2.8f, 3.2f, 3.5f, 3.9f, 4.4f, 4.8f, 5.2f, 0},
        {0, 2.0f, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.3f, 5.8f, 0, 0, 0},
        {0, 2.0f, 2.8f, 3.2f, 3.6f, 4.4f, 4.9f, 5.4f, 0, 0, 0, 0},
        {0, 3.0f, 4.2f, 4.8f, 5.4f, 0, 0, 0, 0, 0, 0, 0},
    }};

    // Slot <-> (rarity, index): slots 0-3 common, 4-6 rare, 7-8 epic, 9 legendary.
    static int GetColor(int slot);
    static int GetIndex(int slot);
    static int SlotOf(int color, int index);
    static bool IsWorker(int type, int color, int index);
    // The highest level the worker's table defines.
    static int LastLevel(int slot);

    static std::optional<Worker> GetWorker(int type, int color, int index);
    static std::optional<Worker> GetWorkerAt(int type, int slot);

    // The slot whose look the kind's station shows: the chosen one while its worker exists,
    // else slot 0.
    static int GetActive(int type);
    // The chosen slot as stored, whether or not its worker exists.
    static int GetActiveSlot(int type);
    // The active worker's multiplier; 1 when that worker is missing or not owned.
    static float ActiveTimes(int type);
    // Makes an owned worker the kind's active one and refreshes the running station's look;
    // false (nothing changed) for a worker not owned or not there.
    static bool SetActive(int type, int slot);

    static Worker GenerateWorkerLevelOne(int type, int color, int index);
    // Adds fragments and raises levels while they suffice; a worker at its last level stays
    // there with its multiplier and keeps the surplus. A missing worker is created first,
    // which spends one fragment. Nothing for a worker that cannot exist.
    static std::optional<Worker> WorkerAddFragment(int type, int color, int index, int count);
    // The same grant on a record in hand (none: the worker's file is missing), without
    // touching files; the worker must be one that can exist.
    static Worker Grant(const std::optional<Worker>& worker, int type, int color, int index, int count);
    static Worker AddFragments(Worker worker, int count);
    // First-run set-up: creates the records that are missing and makes each kind's first
    // common worker owned. Records already there are left as they are, so a repeat after an
    // interrupted run, or with fragments already collected, loses nothing.
    static void InitOnce();

    static std::string FileName(int type, int color, int index);
    static bool WorkManSerialize(const Worker& worker, int type, int color, int index);
    static std::optional<Worker> WorkManReserialize(int type, int color, int index);
    // Deletes every worker file.
    static void ClearData();
    // Drops the memory copy, so the next read goes to the files again.
    static void ForgetCache();
};
