#pragma once
#include <memory>
#include <string>

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfRecord.h"

// One hired manager of a mall station, as the roster files keep it (members in file order).
class BoostManager {
public:
    int id = 0;           // the roster's hire counter when hired
    int nameIdx = 0;      // 0 to 29
    int gender = 0;       // 0 male, 1 female
    int rank = 0;         // 0 junior, 1 senior, 2 executive
    int type = 0;         // the effect kind, numbered per roster
    int boostEffect = 0;  // percent
    std::string hiredCash;
    int assignedPos = -1; // the station while assigned, else -1
    int boostTime = 0;    // seconds
    float leftBoostTime = 0;
    int freezTime = 0;    // seconds of cool-down after a boost
    float leftFreezTime = 0;

    // One frame of the boost cycle, run by the station holding the manager: a running boost
    // counts down and then starts the cool-down, which counts down to ready.
    void CountDown(float seconds);

    // The record class every roster file is written with.
    static const std::shared_ptr<const engine::NrbfClass>& RecordClass();
    engine::NrbfRecord ToRecord() const;
    // Members missing from the record keep their defaults.
    static BoostManager FromRecord(const engine::NrbfRecord& record);
};
