/*
 * Stores one value in a variant and reads it back by its alternative; a mismatch gives the
 * caller's default, or null for records and lists, instead of an exception.
 */
#include "engine/io/NrbfValue.h"

#include "engine/io/NrbfList.h"
#include "engine/io/NrbfRecord.h"

namespace engine {

// Defined here because make_shared needs the complete record and list types, which the header only
// declares.
NrbfValue::NrbfValue(NrbfRecord record) : m_v(std::make_shared<const NrbfRecord>(std::move(record))) {}
NrbfValue::NrbfValue(NrbfList list) : m_v(std::make_shared<const NrbfList>(std::move(list))) {}

NrbfKind NrbfValue::Kind() const {
    // Indexed by the variant's alternative, so the order must match the declaration of m_v: index
    // 1 is int32_t and gives Int32. A new alternative needs its entry at the same place.
    static constexpr NrbfKind kinds[] = {NrbfKind::Null,    NrbfKind::Int32,  NrbfKind::Int64,
                                         NrbfKind::Single,  NrbfKind::Double, NrbfKind::Boolean,
                                         NrbfKind::String,  NrbfKind::Record, NrbfKind::List};
    return kinds[m_v.index()];
}

int32_t NrbfValue::AsInt(int32_t def) const {
    const int32_t* v = std::get_if<int32_t>(&m_v);
    return v ? *v : def;
}

int64_t NrbfValue::AsLong(int64_t def) const {
    if (const int64_t* v = std::get_if<int64_t>(&m_v)) return *v;
    // An Int32 7 comes back as 7; the reverse, AsInt on an Int64, gives the default.
    if (const int32_t* v = std::get_if<int32_t>(&m_v)) return *v;
    return def;
}

float NrbfValue::AsFloat(float def) const {
    const float* v = std::get_if<float>(&m_v);
    return v ? *v : def;
}

double NrbfValue::AsDouble(double def) const {
    if (const double* v = std::get_if<double>(&m_v)) return *v;
    if (const float* v = std::get_if<float>(&m_v)) return *v;
    return def;
}

bool NrbfValue::AsBool(bool def) const {
    const bool* v = std::get_if<bool>(&m_v);
    return v ? *v : def;
}

std::string NrbfValue::AsString(std::string_view def) const {
    const std::string* v = std::get_if<std::string>(&m_v);
    return v ? *v : std::string(def);
}

// The pointer is borrowed and stays valid only while something still shares the record.
const NrbfRecord* NrbfValue::AsRecord() const {
    const auto* v = std::get_if<std::shared_ptr<const NrbfRecord>>(&m_v);
    return v ? v->get() : nullptr;
}

const NrbfList* NrbfValue::AsList() const {
    const auto* v = std::get_if<std::shared_ptr<const NrbfList>>(&m_v);
    return v ? v->get() : nullptr;
}

} // namespace engine
