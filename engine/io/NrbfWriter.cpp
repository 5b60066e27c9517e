/*
 * Serialises a value graph breadth first into one byte stream. Write emits the header, queues the
 * root and drains the queue; writing a record, list or backing array queues the objects it refers
 * to, so deep nesting does not deepen the call stack. Objects, strings and libraries draw their
 * ids from the one counter m_nextId, which keeps them distinct. The tables of classes, libraries
 * and strings last as long as the writer, and any text in m_error ends the loop and turns the
 * result into a failure.
 */
#include "engine/io/NrbfWriter.h"

#include <bit>

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfFormat.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfRecord.h"

namespace engine {
namespace {

using namespace nrbf;

// A list grown by Add has a power-of-two backing array of at least four slots.
int32_t Capacity(size_t size) {
    // An empty list has no slots at all; 3 items give 4 and 5 items give 8.
    if (size == 0) return 0;
    return static_cast<int32_t>(std::bit_ceil(std::max<size_t>(size, 4)));
}

bool IsReference(NrbfKind k) { return k == NrbfKind::Record || k == NrbfKind::List; }

} // namespace

// The queue holds raw pointers into the graph, so root must stay alive and unchanged until this
// returns.
IoResult<std::vector<uint8_t>> NrbfWriter::Write(const NrbfValue& root) {
    if (!IsReference(root.Kind())) return IoResult<std::vector<uint8_t>>::Fail("the root must be a record or a list");
    m_out.U8(kHeader);
    m_out.I32(1); // root id
    m_out.I32(-1);
    m_out.I32(1);
    m_out.I32(0);
    // Has to receive id 1, the root id already written into the header, which holds while m_nextId
    // is at its initial value.
    Schedule(root);
    while (!m_queue.empty() && m_error.empty()) {
        Pending p = m_queue.front();
        m_queue.pop_front();
        if (p.record)
            WriteRecord(p.id, *p.record);
        else if (p.itemsArray)
            WriteItems(p.id, *p.list);
        else
            WriteList(p.id, *p.list);
    }
    if (!m_error.empty()) return IoResult<std::vector<uint8_t>>::Fail(m_error);
    m_out.U8(kMessageEnd);
    return IoResult<std::vector<uint8_t>>::Ok(std::move(m_out.Bytes()));
}

// Each call hands out a fresh id without looking for an earlier one, so a record reached by two
// references is written twice, under two ids.
int32_t NrbfWriter::Schedule(const NrbfValue& value) {
    int32_t id = m_nextId++;
    m_queue.push_back({id, value.AsRecord(), value.AsList(), false});
    return id;
}

// Emits a library record the first time an assembly is seen, so that first call must not fall
// inside another record. Later calls only look up the id.
int32_t NrbfWriter::Library(const std::string& assembly) {
    auto it = m_libraries.find(assembly);
    if (it != m_libraries.end()) return it->second;
    int32_t id = m_nextId++;
    m_libraries.emplace(assembly, id);
    m_out.U8(kBinaryLibrary);
    m_out.I32(id);
    m_out.String(assembly);
    return id;
}

// A class already described is referred to by the id of its first object.
bool NrbfWriter::ReuseClass(const std::string& key, const NrbfClass* cls, int32_t id) {
    auto it = m_classes.find(key);
    if (it == m_classes.end()) {
        // Returning false obliges the caller to write the full description under this id, because
        // later objects will point to it.
        m_classes.emplace(key, ClassSeen{id, cls});
        return false;
    }
    // Lists pass a null cls and skip this check, as their full name already fixes their layout.
    if (cls && it->second.cls != cls && !it->second.cls->SameAs(*cls)) {
        // The result is true although no record was written, so the caller must look at m_error
        // before it writes values.
        m_error = "two different layouts of class " + cls->ClassName();
        return true;
    }
    m_out.U8(kClassWithId);
    m_out.I32(id);
    m_out.I32(it->second.objectId);
    return true;
}

// Puts the library record ahead of the class record that cites it; WriteMemberTypeInfo then finds
// the id in m_libraries and emits nothing in the middle of the description. Lists need none, as
// their type name spells out the element's assembly.
void NrbfWriter::PrepareLibraries(const NrbfType& type) {
    if (type.Kind() == NrbfKind::Record && type.RecordClass()) Library(type.AssemblyName());
}

void NrbfWriter::WriteRecord(int32_t id, const NrbfRecord& record) {
    const NrbfClass& cls = record.Class();
    const std::string key = cls.AssemblyName() + "\n" + cls.ClassName();
    if (!ReuseClass(key, &cls, id)) {
        int32_t lib = Library(cls.AssemblyName());
        for (const auto& m : cls.Members()) PrepareLibraries(m.type);
        m_out.U8(kClassWithMembersAndTypes);
        m_out.I32(id);
        m_out.String(cls.ClassName());
        m_out.I32(static_cast<int32_t>(cls.Members().size()));
        // Names, type codes and type details go out as three separate runs, each in member order.
        for (const auto& m : cls.Members()) m_out.String(m.name);
        for (const auto& m : cls.Members()) WriteMemberType(m.type);
        for (const auto& m : cls.Members()) WriteMemberTypeInfo(m.type);
        m_out.I32(lib);
    }
    if (!m_error.empty()) return;
    // Values carry no member names, so they must follow the same order as the description, whether
    // it was written just now or for an earlier object.
    for (size_t i = 0; i < record.Size(); ++i) WriteValue(cls.Members()[i].type, record.At(i));
}

void NrbfWriter::WriteList(int32_t id, const NrbfList& list) {
    const NrbfType& element = list.ElementType();
    const std::string name = NrbfType::List(element).ClrName();
    if (!ReuseClass(name, nullptr, id)) {
        PrepareLibraries(element);
        m_out.U8(kSystemClassWithMembersAndTypes);
        m_out.I32(id);
        m_out.String(name);
        m_out.I32(3);
        m_out.String("_items");
        m_out.String("_size");
        m_out.String("_version");
        // As in WriteRecord, the type codes of all three fields come before any details. For a
        // list of Int32 that is a primitive array and two primitives, then the element's code and
        // two Int32 codes.
        WriteItemsType(element);
        m_out.U8(kBtPrimitive);
        m_out.U8(kBtPrimitive);
        WriteItemsTypeInfo(element);
        m_out.U8(kPtInt32);
        m_out.U8(kPtInt32);
    }
    int32_t itemsId = m_nextId++;
    // The array is queued because the list's own _size and _version must directly follow the
    // reference to it.
    m_queue.push_back({itemsId, nullptr, &list, true});
    m_out.U8(kMemberReference);
    m_out.I32(itemsId);
    m_out.I32(static_cast<int32_t>(list.Size())); // _size
    m_out.I32(static_cast<int32_t>(list.Size())); // _version: one change per Add
}

void NrbfWriter::WriteMemberType(const NrbfType& type) {
    switch (type.Kind()) {
    case NrbfKind::String: m_out.U8(kBtString); break;
    case NrbfKind::Object: m_out.U8(kBtObject); break;
    case NrbfKind::Record: m_out.U8(kBtClass); break;
    case NrbfKind::List: m_out.U8(kBtSystemClass); break;
    default: m_out.U8(kBtPrimitive); break;
    }
}

void NrbfWriter::WriteMemberTypeInfo(const NrbfType& type) {
    switch (type.Kind()) {
    case NrbfKind::String:
    case NrbfKind::Object: break;
    case NrbfKind::Record:
        m_out.String(type.ClrName());
        m_out.I32(Library(type.AssemblyName()));
        break;
    case NrbfKind::List: m_out.String(type.ClrName()); break;
    default: m_out.U8(PrimitiveCode(type.Kind())); break;
    }
}

// The backing array's type, as the list's _items member declares it.
void NrbfWriter::WriteItemsType(const NrbfType& element) {
    switch (element.Kind()) {
    case NrbfKind::String: m_out.U8(kBtStringArray); break;
    case NrbfKind::Object: m_out.U8(kBtObjectArray); break;
    case NrbfKind::Record: m_out.U8(kBtClass); break;
    case NrbfKind::List: m_out.U8(kBtSystemClass); break;
    default: m_out.U8(kBtPrimitiveArray); break;
    }
}

void NrbfWriter::WriteItemsTypeInfo(const NrbfType& element) {
    switch (element.Kind()) {
    case NrbfKind::String:
    case NrbfKind::Object: break;
    case NrbfKind::Record:
        // The _items member is declared as an array of the class, hence the brackets; WriteItems
        // later names the bare element type through WriteMemberTypeInfo.
        m_out.String(element.ClrName() + "[]");
        m_out.I32(Library(element.AssemblyName()));
        break;
    case NrbfKind::List: m_out.String(element.ClrName() + "[]"); break;
    default: m_out.U8(PrimitiveCode(element.Kind())); break;
    }
}

void NrbfWriter::WriteItems(int32_t id, const NrbfList& list) {
    const NrbfType& element = list.ElementType();
    const int32_t capacity = Capacity(list.Size());
    if (element.IsPrimitive()) {
        m_out.U8(kArraySinglePrimitive);
        m_out.I32(id);
        m_out.I32(capacity);
        m_out.U8(PrimitiveCode(element.Kind()));
        for (const NrbfValue& v : list.Items()) WritePrimitive(element.Kind(), v);
        // An empty value reads as the default, so unused slots become zeros: 3 Int32 items are
        // followed by one 0.
        for (size_t i = list.Size(); i < static_cast<size_t>(capacity); ++i) WritePrimitive(element.Kind(), {});
        return;
    }
    if (element.Kind() == NrbfKind::String || element.Kind() == NrbfKind::Object) {
        m_out.U8(element.Kind() == NrbfKind::String ? kArraySingleString : kArraySingleObject);
        m_out.I32(id);
        m_out.I32(capacity);
    } else {
        m_out.U8(kBinaryArray);
        m_out.I32(id);
        m_out.U8(kArraySingle);
        m_out.I32(1); // rank
        m_out.I32(capacity);
        WriteMemberType(element);
        WriteMemberTypeInfo(element);
    }
    WriteElements(list, capacity);
}

void NrbfWriter::WriteElements(const NrbfList& list, int32_t capacity) {
    int32_t nulls = 0;
    for (const NrbfValue& v : list.Items()) {
        if (v.IsNull()) {
            ++nulls;
            continue;
        }
        // Flushes the gap first, so that the value lands in its own slot.
        WriteNulls(nulls);
        nulls = 0;
        WriteValue(list.ElementType(), v);
    }
    // Trailing nulls and unused slots merge into one run: 5 items ending in a null, with capacity
    // 8, give 1 + 8 - 5 = 4.
    WriteNulls(nulls + capacity - static_cast<int32_t>(list.Size()));
}

void NrbfWriter::WriteNulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        m_out.U8(kObjectNull);
    } else if (count < 256) {
        // The count is a single byte here, so 255 is the longest run; 256 takes the four-byte
        // form.
        m_out.U8(kObjectNullMultiple256);
        m_out.U8(static_cast<uint8_t>(count));
    } else {
        m_out.U8(kObjectNullMultiple);
        m_out.I32(count);
    }
}

void NrbfWriter::WriteValue(const NrbfType& type, const NrbfValue& value) {
    // A misfit does not stop the current object, but Write then returns the error instead of the
    // bytes.
    if (!type.Accepts(value)) {
        m_error = "a value does not fit its declared type " + type.ClrName();
        return;
    }
    if (type.IsPrimitive()) {
        WritePrimitive(type.Kind(), value);
    } else if (value.IsNull()) {
        m_out.U8(kObjectNull);
    } else if (value.Kind() == NrbfKind::String) {
        WriteString(value.AsString());
    } else if (IsReference(value.Kind())) {
        m_out.U8(kMemberReference);
        m_out.I32(Schedule(value));
    } else { // a primitive in an Object slot is boxed with its type
        m_out.U8(kMemberPrimitiveTyped);
        m_out.U8(PrimitiveCode(value.Kind()));
        WritePrimitive(value.Kind(), value);
    }
}

void NrbfWriter::WritePrimitive(NrbfKind kind, const NrbfValue& value) {
    switch (kind) {
    case NrbfKind::Int32: m_out.I32(value.AsInt()); break;
    case NrbfKind::Int64: m_out.I64(value.AsLong()); break;
    case NrbfKind::Single: m_out.F32(value.AsFloat()); break;
    case NrbfKind::Double: m_out.F64(value.AsDouble()); break;
    case NrbfKind::Boolean: m_out.U8(value.AsBool() ? 1 : 0); break;
    default: break;
    }
}

// Equal strings are written once and referred to after.
void NrbfWriter::WriteString(const std::string& s) {
    auto it = m_strings.find(s);
    if (it != m_strings.end()) {
        m_out.U8(kMemberReference);
        m_out.I32(it->second);
        return;
    }
    int32_t id = m_nextId++;
    m_strings.emplace(s, id);
    m_out.U8(kBinaryObjectString);
    m_out.I32(id);
    m_out.String(s);
}

} // namespace engine
