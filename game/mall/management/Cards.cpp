/*
 * Converts a card group to and from a record of four 32-bit integers. The member names in
 * RecordClass, ToRecord and FromRecord must stay the same.
 */
#include "game/mall/management/Cards.h"

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfType.h"

using engine::NrbfType;

const std::shared_ptr<const engine::NrbfClass>& Cards::RecordClass() {
    // Made once and shared by the records.
    static const std::shared_ptr<const engine::NrbfClass> cls = engine::NrbfClass::Make(
        "QorvaneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Cards",
        {{"count", NrbfType::Int32()}, {"type", NrbfType::Int32()}, {"color", NrbfType::Int32()}, {"index", NrbfType::Int32()}});
    return cls;
}

engine::NrbfRecord Cards::ToRecord() const {
    engine::NrbfRecord r(RecordClass());
    r.Set("count", count);
    r.Set("type", type);
    r.Set("color", color);
    r.Set("index", index);
    return r;
}

Cards Cards::FromRecord(const engine::NrbfRecord& r) {
    // Positional: the order must follow the struct's fields.
    return {r.GetInt("count"), r.GetInt("type"), r.GetInt("color"), r.GetInt("index")};
}
