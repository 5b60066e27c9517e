/*
 * Holds one value per member of a class, in the class's member order, so an index found through
 * IndexOf addresses both lists. Set resolves a name and hands over to SetAt, whose type check
 * keeps each slot fit for its declared type.
 */
#include "engine/io/NrbfRecord.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Primitives get a real zero because their slots refuse null; String, Record, List and Object
// members begin as null.
NrbfValue Zero(const NrbfType& type) {
    switch (type.Kind()) {
    case NrbfKind::Int32: return int32_t{0};
    case NrbfKind::Int64: return int64_t{0};
    case NrbfKind::Single: return 0.0f;
    case NrbfKind::Double: return 0.0;
    case NrbfKind::Boolean: return false;
    default: return {};
    }
}

} // namespace

NrbfRecord::NrbfRecord(std::shared_ptr<const NrbfClass> cls) : m_class(std::move(cls)) {
    m_values.reserve(m_class->Members().size());
    for (const auto& m : m_class->Members()) m_values.push_back(Zero(m.type));
}

bool NrbfRecord::SetAt(size_t index, NrbfValue value) {
    if (index >= m_values.size()) return false;
    const NrbfClass::Member& m = m_class->Members()[index];
    if (!m.type.Accepts(value)) {
        Log::Error("Nrbf: " + m_class->ClassName() + "." + m.name + " cannot hold a value of that type");
        return false;
    }
    m_values[index] = std::move(value);
    return true;
}

bool NrbfRecord::Set(std::string_view member, NrbfValue value) {
    int i = m_class->IndexOf(member);
    if (i < 0) {
        Log::Error("Nrbf: " + m_class->ClassName() + " has no member " + std::string(member));
        return false;
    }
    return SetAt(static_cast<size_t>(i), std::move(value));
}

const NrbfValue& NrbfRecord::Get(std::string_view member) const {
    // Static, so the reference returned for an unknown name outlives the call.
    static const NrbfValue kNull;
    int i = m_class->IndexOf(member);
    return i < 0 ? kNull : m_values[static_cast<size_t>(i)];
}

} // namespace engine
