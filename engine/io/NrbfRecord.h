#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfValue.h"

namespace engine {

class NrbfList;

// One instance of a record class; members start at zero / false / null.
class NrbfRecord {
public:
    explicit NrbfRecord(std::shared_ptr<const NrbfClass> cls);

    const NrbfClass& Class() const { return *m_class; }
    const std::shared_ptr<const NrbfClass>& ClassPtr() const { return m_class; }

    // False (and logged) for an unknown member or a value of the wrong type.
    bool Set(std::string_view member, NrbfValue value);
    bool SetAt(size_t index, NrbfValue value);

    // A null value when the member is unknown.
    const NrbfValue& Get(std::string_view member) const;
    const NrbfValue& At(size_t index) const { return m_values[index]; }
    size_t Size() const { return m_values.size(); }

    int32_t GetInt(std::string_view member, int32_t def = 0) const { return Get(member).AsInt(def); }
    int64_t GetLong(std::string_view member, int64_t def = 0) const { return Get(member).AsLong(def); }
    float GetFloat(std::string_view member, float def = 0) const { return Get(member).AsFloat(def); }
    bool GetBool(std::string_view member, bool def = false) const { return Get(member).AsBool(def); }
    std::string GetString(std::string_view member, std::string_view def = "") const {
        return Get(member).AsString(def);
    }
    const NrbfList* GetList(std::string_view member) const { return Get(member).AsList(); }
    const NrbfRecord* GetRecord(std::string_view member) const { return Get(member).AsRecord(); }

private:
    std::shared_ptr<const NrbfClass> m_class;
    std::vector<NrbfValue> m_values;
};

} // namespace engine
