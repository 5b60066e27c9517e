/*
 * Runs a hired manager's boost and cool-down timers and converts the manager to and from a roster
 * record. RecordClass lists the members and their types, and the two conversions use the same
 * names, so a new or renamed member must change in all three. Values are copied without range
 * checks in both directions.
 */
#include "game/mall/simulation/BoostManager.h"

#include "engine/io/NrbfType.h"

using engine::NrbfType;

const std::shared_ptr<const engine::NrbfClass>& BoostManager::RecordClass() {
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "BoostManager",
        {{"id", NrbfType::Int32()},
         {"nameIdx", NrbfType::Int32()},
         {"gender", NrbfType::Int32()},
         {"rank", NrbfType::Int32()},
         {"type", NrbfType::Int32()},
         {"boostEffect", NrbfType::Int32()},
         {"hiredCash", NrbfType::String()},
         {"assignedPos", NrbfType::Int32()},
         {"boostTime", NrbfType::Int32()},
         {"leftBoostTime", NrbfType::Single()},
         {"freezTime", NrbfType::Int32()},
         {"leftFreezTime", NrbfType::Single()}});
    return cls;
}

engine::NrbfRecord BoostManager::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("id", id);
    r.Set("nameIdx", nameIdx);
    r.Set("gender", gender);
    r.Set("rank", rank);
    r.Set("type", type);
    r.Set("boostEffect", boostEffect);
    r.Set("hiredCash", hiredCash);
    r.Set("assignedPos", assignedPos);
    r.Set("boostTime", boostTime);
    r.Set("leftBoostTime", leftBoostTime);
    r.Set("freezTime", freezTime);
    r.Set("leftFreezTime", leftFreezTime);
    return r;
}

BoostManager BoostManager::FromRecord(const engine::NrbfRecord& r) {
    BoostManager m;
    m.id = r.GetInt("id");
    m.nameIdx = r.GetInt("nameIdx");
    m.gender = r.GetInt("gender");
    m.rank = r.GetInt("rank");
    m.type = r.GetInt("type");
    m.boostEffect = r.GetInt("boostEffect");
    m.hiredCash = r.GetString("hiredCash");
    // The -1 fallback loads a record without this member as an unassigned manager.
    m.assignedPos = r.GetInt("assignedPos", -1);
    m.boostTime = r.GetInt("boostTime");
    m.leftBoostTime = r.GetFloat("leftBoostTime");
    m.freezTime = r.GetInt("freezTime");
    m.leftFreezTime = r.GetFloat("leftFreezTime");
    return m;
}

// One call advances one timer at most, and with both at 0 it changes nothing; it does not start a
// boost itself.
void BoostManager::CountDown(float seconds) {
    if (leftBoostTime > 0) {
        leftBoostTime -= seconds;
        // Overshoot is dropped, not taken off the cool-down: 0.01 left and a 0.02 frame give 0 and
        // the full freezTime, which starts counting on the next call. A freezTime of 0 makes the
        // manager ready at once.
        if (leftBoostTime <= 0) {
            leftBoostTime = 0;
            leftFreezTime = static_cast<float>(freezTime);
        }
    } else if (leftFreezTime > 0) {
        leftFreezTime -= seconds;
        if (leftFreezTime <= 0) leftFreezTime = 0;
    }
}
