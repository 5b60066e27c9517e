#pragma once
#include <memory>
#include <string>

#include "engine/io/NrbfKind.h"

namespace engine {

class NrbfClass;
class NrbfValue;

// The declared type of a record member or list element: a primitive, String,
// a record class, List<element>, or Object (anything; what reading yields for
// members the stream types only as references).
class NrbfType {
public:
    static NrbfType Int32() { return NrbfType(NrbfKind::Int32); }
    static NrbfType Int64() { return NrbfType(NrbfKind::Int64); }
    static NrbfType Single() { return NrbfType(NrbfKind::Single); }
    static NrbfType Double() { return NrbfType(NrbfKind::Double); }
    static NrbfType Boolean() { return NrbfType(NrbfKind::Boolean); }
    static NrbfType String() { return NrbfType(NrbfKind::String); }
    static NrbfType Object() { return NrbfType(NrbfKind::Object); }
    static NrbfType Record(std::shared_ptr<const NrbfClass> cls);
    static NrbfType List(const NrbfType& element);

    NrbfKind Kind() const { return m_kind; }
    // Record: its class. List: the element type.
    const std::shared_ptr<const NrbfClass>& RecordClass() const { return m_class; }
    const NrbfType& Element() const { return *m_element; }

    // Primitives are written inline; everything else is a reference.
    bool IsPrimitive() const;
    // Whether a value may sit in a slot of this type (null fits reference types).
    bool Accepts(const NrbfValue& value) const;
    bool SameAs(const NrbfType& other) const;

    // The runtime's full type name ("System.Int32", a record's class name,
    // "System.Collections.Generic.List`1[[T, Assembly]]") and its assembly.
    std::string ClrName() const;
    std::string AssemblyName() const;

    static constexpr const char* kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    static constexpr const char* kListPrefix = "System.Collections.Generic.List`1[[";

private:
    explicit NrbfType(NrbfKind kind) : m_kind(kind) {}
    NrbfKind m_kind;
    std::shared_ptr<const NrbfClass> m_class;
    std::shared_ptr<const NrbfType> m_element;
};

} // namespace engine
