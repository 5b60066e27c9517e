/*
 * Describes what a slot may hold and decides whether a value fits it. Record types carry their
 * class and list types a shared copy of their element type, so comparing and naming recurse
 * through nested lists.
 */
#include "engine/io/NrbfType.h"

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfRecord.h"
#include "engine/io/NrbfValue.h"

namespace engine {

NrbfType NrbfType::Record(std::shared_ptr<const NrbfClass> cls) {
    NrbfType t(NrbfKind::Record);
    t.m_class = std::move(cls);
    return t;
}

NrbfType NrbfType::List(const NrbfType& element) {
    NrbfType t(NrbfKind::List);
    t.m_element = std::make_shared<const NrbfType>(element);
    return t;
}

bool NrbfType::IsPrimitive() const {
    switch (m_kind) {
    case NrbfKind::Int32:
    case NrbfKind::Int64:
    case NrbfKind::Single:
    case NrbfKind::Double:
    case NrbfKind::Boolean: return true;
    default: return false;
    }
}

// A record type without a class matches nothing, not even another one without a class.
bool NrbfType::SameAs(const NrbfType& other) const {
    if (m_kind != other.m_kind) return false;
    // By full class name: how an assembly is spelt may differ between a
    // library record and a generic argument without naming another class.
    if (m_kind == NrbfKind::Record)
        return m_class && other.m_class && m_class->ClassName() == other.m_class->ClassName();
    if (m_kind == NrbfKind::List) return m_element->SameAs(*other.m_element);
    return true;
}

bool NrbfType::Accepts(const NrbfValue& value) const {
    if (m_kind == NrbfKind::Object) return true;
    if (value.IsNull()) return !IsPrimitive();
    // Nothing is widened here: an Int64 slot refuses an Int32 value, although AsLong would read
    // it.
    if (value.Kind() != m_kind) return false;
    if (m_kind == NrbfKind::Record) return SameAs(Record(value.AsRecord()->ClassPtr()));
    if (m_kind == NrbfKind::List) {
        // The declared element type decides, not the contents: a slot for a list of Object takes a
        // list of Int32, but a slot for a list of Int32 refuses a list of Object, even an empty
        // one.
        const NrbfType& e = value.AsList()->ElementType();
        return m_element->Kind() == NrbfKind::Object || m_element->SameAs(e);
    }
    return true;
}

std::string NrbfType::ClrName() const {
    switch (m_kind) {
    case NrbfKind::Int32: return "System.Int32";
    case NrbfKind::Int64: return "System.Int64";
    case NrbfKind::Single: return "System.Single";
    case NrbfKind::Double: return "System.Double";
    case NrbfKind::Boolean: return "System.Boolean";
    case NrbfKind::String: return "System.String";
    case NrbfKind::Record: return m_class ? m_class->ClassName() : "System.Object";
    // The element is named with its assembly, so a list of lists nests one bracketed name inside
    // the other.
    case NrbfKind::List: return kListPrefix + m_element->ClrName() + ", " + m_element->AssemblyName() + "]]";
    default: return "System.Object";
    }
}

std::string NrbfType::AssemblyName() const {
    if (m_kind == NrbfKind::Record && m_class) return m_class->AssemblyName();
    return kCoreLibrary;
}

} // namespace engine
