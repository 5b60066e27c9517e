#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/io/NrbfKind.h"

namespace engine {

class NrbfRecord;
class NrbfList;

// One value of a record graph: null, a primitive, a string, a record or a list.
// Records and lists are held immutable and shared, so copies are cheap.
class NrbfValue {
public:
    NrbfValue() = default;
    NrbfValue(int32_t v) : m_v(v) {}
    NrbfValue(int64_t v) : m_v(v) {}
    NrbfValue(float v) : m_v(v) {}
    NrbfValue(double v) : m_v(v) {}
    NrbfValue(bool v) : m_v(v) {}
    NrbfValue(std::string v) : m_v(std::move(v)) {}
    NrbfValue(const char* v) : m_v(std::string(v)) {}
    NrbfValue(NrbfRecord record);
    NrbfValue(NrbfList list);

    NrbfKind Kind() const;
    bool IsNull() const { return m_v.index() == 0; }

    // The value when it has that kind, else the default. AsLong also takes an
    // Int32, AsDouble also a Single.
    int32_t AsInt(int32_t def = 0) const;
    int64_t AsLong(int64_t def = 0) const;
    float AsFloat(float def = 0) const;
    double AsDouble(double def = 0) const;
    bool AsBool(bool def = false) const;
    std::string AsString(std::string_view def = "") const;
    // Null when the value is not a record / list.
    const NrbfRecord* AsRecord() const;
    const NrbfList* AsList() const;

private:
    std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string, std::shared_ptr<const NrbfRecord>,
                 std::shared_ptr<const NrbfList>>
        m_v;
};

} // namespace engine
