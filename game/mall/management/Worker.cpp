/*
 * Converts a worker to and from the record kept in its file. RecordClass fixes the member names,
 * types and order, and ToRecord and FromRecord address the members by those same names. A member
 * added, renamed or retyped therefore has to change in all three places together.
 */
#include "game/mall/management/Worker.h"

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfType.h"

using engine::NrbfType;

const std::shared_ptr<const engine::NrbfClass>& Worker::RecordClass() {
    // Built on the first call and shared by later records, so callers may hold on to the returned
    // reference.
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Worker",
        {{"type", NrbfType::Int32()},
         {"color", NrbfType::Int32()},
         {"index", NrbfType::Int32()},
         {"level", NrbfType::Int32()},
         {"times", NrbfType::Single()},
         {"currentFragmentCount", NrbfType::Int32()},
         {"totalFragmentCount", NrbfType::Int32()},
         {"isNew", NrbfType::Boolean()}});
    return cls;
}

engine::NrbfRecord Worker::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("type", type);
    r.Set("color", color);
    r.Set("index", index);
    r.Set("level", level);
    r.Set("times", times);
    r.Set("currentFragmentCount", currentFragmentCount);
    r.Set("totalFragmentCount", totalFragmentCount);
    r.Set("isNew", isNew);
    return r;
}

Worker Worker::FromRecord(const engine::NrbfRecord& r) {
    Worker w;
    w.type = r.GetInt("type");
    w.color = r.GetInt("color");
    w.index = r.GetInt("index");
    w.level = r.GetInt("level");
    w.times = r.GetFloat("times");
    w.currentFragmentCount = r.GetInt("currentFragmentCount");
    w.totalFragmentCount = r.GetInt("totalFragmentCount");
    w.isNew = r.GetBool("isNew");
    return w;
}
