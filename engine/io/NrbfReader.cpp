/*
 * Turns a stream into one NrbfValue in two passes. Read first parses records up to the end mark
 * and files each object by id in m_objects, with its members as Slots that may name ids not read
 * yet. Convert then starts at the root and follows those ids: ToValue and ObjectValue call each
 * other through ClassValue, ListValue and ArrayValue until plain values are left. Parse errors
 * live in m_in, resolve errors in m_error. Nothing is reset between calls, so one reader serves
 * one Read.
 */
#include "engine/io/NrbfReader.h"

#include <cstring>
#include <optional>

#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfFormat.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfRecord.h"

namespace engine {
namespace {

using namespace nrbf;

// Used in both passes: ReadObject counts records nested in the bytes, ObjectValue and ArrayValue
// count references followed. A flat stream can still chain its objects by id, so the first check
// does not stand in for the second.
constexpr int kMaxDepth = 64;

bool IsClassRecord(uint8_t t) { return t >= kClassWithId && t <= kClassWithMembersAndTypes; }
bool IsArrayRecord(uint8_t t) { return t == kBinaryArray || (t >= kArraySinglePrimitive && t <= kArraySingleString); }

bool ValidPrimitive(uint8_t p) { return p >= kPtBoolean && p <= kPtUInt64 && p != 4; }

// The fewest bytes one value of a primitive takes.
size_t MinSize(uint8_t p) {
    // Char and decimal vary in length, so they take the default of 1. ReadPrimitives needs a lower
    // bound here; too high a figure would refuse valid arrays.
    switch (p) {
    case kPtInt16:
    case kPtUInt16: return 2;
    case kPtInt32:
    case kPtUInt32:
    case kPtSingle: return 4;
    case kPtInt64:
    case kPtUInt64:
    case kPtDouble:
    case kPtTimeSpan:
    case kPtDateTime: return 8;
    default: return 1;
    }
}

// The value kind a wire primitive is read as.
NrbfKind KindOf(uint8_t p) {
    // These kinds must match the Slot tags ReadPrimitive sets: declared types come from here and
    // values from there, and ClassValue and ArrayValue reject a value that its declared type does
    // not accept. UInt32 is an Int64 in both places because its upper half does not fit an
    // int32_t.
    switch (p) {
    case kPtBoolean: return NrbfKind::Boolean;
    case kPtInt64:
    case kPtUInt32:
    case kPtUInt64:
    case kPtTimeSpan:
    case kPtDateTime: return NrbfKind::Int64;
    case kPtSingle: return NrbfKind::Single;
    case kPtDouble: return NrbfKind::Double;
    case kPtDecimal: return NrbfKind::String;
    default: return NrbfKind::Int32;
    }
}

NrbfType TypeOfKind(NrbfKind k) {
    switch (k) {
    case NrbfKind::Int32: return NrbfType::Int32();
    case NrbfKind::Int64: return NrbfType::Int64();
    case NrbfKind::Single: return NrbfType::Single();
    case NrbfKind::Double: return NrbfType::Double();
    case NrbfKind::Boolean: return NrbfType::Boolean();
    case NrbfKind::String: return NrbfType::String();
    default: return NrbfType::Object();
    }
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "mscorlib, Version=...", as the runtime names it in a type's full name.
bool IsCoreLibrary(const std::string& assembly) {
    const std::string core = NrbfType::kCoreLibrary;
    const std::string coreName = core.substr(0, core.find(','));
    return assembly == coreName || StartsWith(assembly, (coreName + ",").c_str());
}

std::optional<NrbfType> TypeFromName(const std::string& name, const std::string& assembly, int depth = 0);

// "System.Collections.Generic.List`1[[T, Assembly]]" -> the type of T.
std::optional<NrbfType> ListElementFromName(const std::string& name, int depth) {
    const size_t prefix = std::strlen(NrbfType::kListPrefix);
    // The size test comes before the subtraction below, which would wrap for a shorter name. The
    // depth limit caps the recursion with TypeFromName for lists nested in lists.
    if (depth > 8 || name.size() < prefix + 2 || name.compare(name.size() - 2, 2, "]]") != 0) return std::nullopt;
    const std::string inner = name.substr(prefix, name.size() - prefix - 2);
    int nesting = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '[') ++nesting;
        if (inner[i] == ']') --nesting;
        // The first comma outside brackets splits the type from its assembly: "System.Int32,
        // mscorlib, Version=..." gives System.Int32 and "mscorlib, Version=...". For a list inside
        // a list, the inner commas sit at nesting 1 or more and are passed over.
        if (inner[i] != ',' || nesting != 0) continue;
        size_t asmStart = inner.find_first_not_of(' ', i + 1);
        if (asmStart == std::string::npos) return std::nullopt;
        return TypeFromName(inner.substr(0, i), inner.substr(asmStart), depth + 1);
    }
    return std::nullopt;
}

// A type as the stream names it: a core primitive, a list, or a record class
// (known by name only until one of its objects is read).
std::optional<NrbfType> TypeFromName(const std::string& name, const std::string& assembly, int depth) {
    static const std::pair<const char*, NrbfKind> kCore[] = {
        {"System.Int32", NrbfKind::Int32},     {"System.Int64", NrbfKind::Int64},   {"System.Single", NrbfKind::Single},
        {"System.Double", NrbfKind::Double},   {"System.Boolean", NrbfKind::Boolean},
        {"System.String", NrbfKind::String},   {"System.Object", NrbfKind::Object},
    };
    if (StartsWith(name, NrbfType::kListPrefix)) {
        auto element = ListElementFromName(name, depth);
        if (!element) return std::nullopt;
        return NrbfType::List(*element);
    }
    // Only the core library's types are primitives: a class of the game's own
    // library may carry the same name and is a record.
    if (IsCoreLibrary(assembly)) {
        for (const auto& [core, kind] : kCore)
            if (name == core) return TypeOfKind(kind);
    }
    if (name.empty() || name.ends_with("]")) return std::nullopt; // arrays and other generics
    return NrbfType::Record(NrbfClass::Make(assembly, name, {}));
}

} // namespace

NrbfReader::NrbfReader(std::span<const uint8_t> bytes) : m_in(bytes) {}

bool NrbfReader::Fail(const std::string& why) { return m_in.Fail(why); }

bool NrbfReader::Reject(const std::string& why) {
    if (m_error.empty()) m_error = why;
    return false;
}

IoResult<NrbfValue> NrbfReader::Read() {
    int32_t rootId = 0;
    bool ok = ReadHeader(rootId);
    while (ok) {
        uint8_t type = 0;
        if (!m_in.U8(type)) break;
        // The end mark is the only way to Convert. A stream that stops short fails in U8, and
        // bytes after the mark are not read.
        if (type == kMessageEnd) return Convert(rootId);
        ok = ReadTopLevel(type, 0);
    }
    return IoResult<NrbfValue>::Fail(m_in.Error());
}

// ---- parsing -------------------------------------------------------------

bool NrbfReader::ReadHeader(int32_t& rootId) {
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!m_in.U8(type)) return false;
    if (type != kHeader) return Fail("not a binary formatter stream");
    if (!m_in.I32(rootId) || !m_in.I32(headerId) || !m_in.I32(major) || !m_in.I32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unsupported stream version");
    return true;
}

bool NrbfReader::ReadLibrary() {
    int32_t id = 0;
    std::string name;
    if (!m_in.I32(id) || !m_in.String(name)) return false;
    if (!m_libraries.emplace(id, std::move(name)).second) return Fail("library id defined twice");
    return true;
}

bool NrbfReader::ReadTopLevel(uint8_t type, int depth) {
    if (type == kBinaryLibrary) return ReadLibrary();
    int32_t id = 0;
    return ReadObject(type, depth, id);
}

bool NrbfReader::ReadObject(uint8_t type, int depth, int32_t& id) {
    if (depth > kMaxDepth) return Fail("objects nested too deep");
    if (IsClassRecord(type)) return ReadClass(type, depth, id);
    if (IsArrayRecord(type)) return ReadArray(type, depth, id);
    if (type == kBinaryObjectString) return ReadString(id);
    return Fail("unexpected record type " + std::to_string(type));
}

bool NrbfReader::Register(int32_t id, Object obj) {
    if (!m_objects.emplace(id, std::move(obj)).second) return Fail("object id " + std::to_string(id) + " defined twice");
    return true;
}

bool NrbfReader::ReadClass(uint8_t type, int depth, int32_t& id) {
    int32_t classIndex = -1;
    if (type == kClassWithId) {
        int32_t metadataId = 0;
        if (!m_in.I32(id) || !m_in.I32(metadataId)) return false;
        // m_classOfObject holds only the ids of objects that carried a full description, so
        // metadataId must name one of those and not an object that itself came as kClassWithId.
        auto it = m_classOfObject.find(metadataId);
        if (it == m_classOfObject.end()) return Fail("reference to an undescribed class");
        classIndex = it->second;
    } else {
        ClassInfo info;
        if (!m_in.I32(id)) return false;
        info.system = type == kSystemClassWithMembers || type == kSystemClassWithMembersAndTypes;
        bool typed = type == kSystemClassWithMembersAndTypes || type == kClassWithMembersAndTypes;
        if (!ReadClassInfo(info)) return false;
        if (typed) {
            info.types.resize(info.members.size());
            // The stream holds all the type bytes first and the extra details after them, hence
            // two loops. A single loop would take the next member's type byte for a detail.
            for (TypeInfo& t : info.types)
                if (!m_in.U8(t.binaryType)) return false;
            for (TypeInfo& t : info.types)
                if (!ReadTypeInfo(t)) return false;
        }
        // A system class carries no library id, so reading one would eat the first bytes of its
        // members.
        if (!info.system) {
            if (!m_in.I32(info.library)) return false;
            if (!m_libraries.contains(info.library)) return Fail("reference to an undeclared library");
        }
        classIndex = static_cast<int32_t>(m_classes.size());
        m_classes.push_back(std::move(info));
        // Set before the members are read, because a nested object may be of this same class and
        // refer back to this id, as the nodes of a linked list do.
        m_classOfObject[id] = classIndex;
    }
    Object obj;
    obj.kind = Object::Class;
    obj.classIndex = classIndex;
    if (!ReadMembers(m_classes[static_cast<size_t>(classIndex)], depth, obj)) return false;
    return Register(id, std::move(obj));
}

bool NrbfReader::ReadClassInfo(ClassInfo& info) {
    int32_t count = 0;
    if (!m_in.String(info.name) || !m_in.Count(count, 1, "member count")) return false;
    info.members.resize(static_cast<size_t>(count));
    for (std::string& name : info.members)
        if (!m_in.String(name)) return false;
    return true;
}

bool NrbfReader::ReadTypeInfo(TypeInfo& t) {
    switch (t.binaryType) {
    case kBtPrimitive:
    case kBtPrimitiveArray:
        if (!m_in.U8(t.primitive)) return false;
        return ValidPrimitive(t.primitive) || Fail("bad primitive type");
    case kBtSystemClass: return m_in.String(t.name);
    case kBtClass:
        if (!m_in.String(t.name) || !m_in.I32(t.library)) return false;
        return m_libraries.contains(t.library) || Fail("reference to an undeclared library");
    case kBtString:
    case kBtObject:
    case kBtObjectArray:
    case kBtStringArray: return true;
    default: return Fail("bad member type");
    }
}

bool NrbfReader::ReadMembers(const ClassInfo& info, int depth, Object& obj) {
    const size_t n = info.members.size();
    // The class may have been described by an earlier record, so its member count was checked
    // against other bytes. Each member takes at least one byte, which makes this a bound on the
    // resize.
    if (n > m_in.Remaining()) return Fail("truncated stream");
    obj.members.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // A member of a declared primitive type is stored as bare bytes. The others, and each
        // member of a class without types, begin with a record type byte. The null argument makes
        // ReadValue refuse a null run, which a single member cannot hold.
        bool inline_ = !info.types.empty() && info.types[i].binaryType == kBtPrimitive;
        bool ok = inline_ ? ReadPrimitive(info.types[i].primitive, obj.members[i])
                          : ReadValue(depth + 1, obj.members[i], nullptr);
        if (!ok) return false;
    }
    return true;
}

bool NrbfReader::ReadArray(uint8_t type, int depth, int32_t& id) {
    Object obj;
    obj.kind = Object::Array;
    if (!m_in.I32(id)) return false;
    if (type == kBinaryArray) {
        if (!ReadArrayShape(obj)) return false;
    } else {
        // The length is not held against the bytes left, because one short null run can stand for
        // a great many elements. ReadPrimitives makes its own check, and ArrayValue charges the
        // count to m_itemBudget before it allocates.
        if (!m_in.Count(obj.length, 0, "array length")) return false;
        if (type == kArraySinglePrimitive) {
            obj.elementType.binaryType = kBtPrimitive;
            if (!ReadTypeInfo(obj.elementType)) return false;
        } else {
            obj.elementType.binaryType = type == kArraySingleString ? kBtString : kBtObject;
        }
    }
    bool ok = obj.elementType.binaryType == kBtPrimitive ? ReadPrimitives(obj.elementType.primitive, obj)
                                                         : ReadElements(depth, obj);
    return ok && Register(id, std::move(obj));
}

// One-dimensional arrays only; a lower bound is read and ignored.
bool NrbfReader::ReadArrayShape(Object& obj) {
    uint8_t shape = 0;
    int32_t rank = 0, lowerBound = 0;
    if (!m_in.U8(shape) || !m_in.I32(rank)) return false;
    if (shape > kArrayRectangularOffset) return Fail("bad array shape");
    if (rank != 1) return Fail("multi-dimensional arrays are not supported");
    if (!m_in.Count(obj.length, 0, "array length")) return false;
    bool offset = shape == kArraySingleOffset || shape == kArrayJaggedOffset || shape == kArrayRectangularOffset;
    if (offset && !m_in.I32(lowerBound)) return false;
    if (!m_in.U8(obj.elementType.binaryType)) return false;
    return ReadTypeInfo(obj.elementType);
}

bool NrbfReader::ReadElements(int depth, Object& obj) {
    // Nulls are left out and the rest keep their index, in rising order. For a length of 10, a
    // reference, a null run of 7 and two more references leave entries 0, 8 and 9.
    int32_t i = 0;
    while (i < obj.length) {
        Slot slot;
        int32_t run = 0;
        if (!ReadValue(depth + 1, slot, &run)) return false;
        if (run > 0) {
            // Subtracting keeps the test from overflowing, as i + run could for a run near the
            // int32_t limit.
            if (run > obj.length - i) return Fail("null run past the end of the array");
            i += run;
            continue;
        }
        if (slot.tag != Slot::Null) obj.elements.emplace_back(i, slot);
        ++i;
    }
    return true;
}

bool NrbfReader::ReadPrimitives(uint8_t primitive, Object& obj) {
    // Bare primitives have a known least size and no null runs, so the length can be checked
    // before the reserve. With 30 bytes left, Int32 allows 30 / 4 = 7 elements.
    if (static_cast<size_t>(obj.length) > m_in.Remaining() / MinSize(primitive)) return Fail("array larger than the stream");
    obj.elements.reserve(static_cast<size_t>(obj.length));
    for (int32_t i = 0; i < obj.length; ++i) {
        Slot slot;
        if (!ReadPrimitive(primitive, slot)) return false;
        obj.elements.emplace_back(i, slot);
    }
    return true;
}

bool NrbfReader::ReadString(int32_t& id) {
    Object obj;
    obj.kind = Object::String;
    if (!m_in.I32(id) || !m_in.String(obj.text)) return false;
    return Register(id, std::move(obj));
}

bool NrbfReader::ReadChar(Slot& out) {
    uint8_t b = 0;
    if (!m_in.U8(b)) return false;
    // The top bits of the first byte tell how many bytes follow. A continuation byte cannot come
    // first and yields -1.
    int extra = b < 0x80 ? 0 : (b & 0xe0) == 0xc0 ? 1 : (b & 0xf0) == 0xe0 ? 2 : (b & 0xf8) == 0xf0 ? 3 : -1;
    if (extra < 0) return Fail("bad character");
    // The mask keeps the payload bits of the first byte, 0x1f for a two-byte character. 0xC3 0xA9
    // gives 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? b : (b & (0x3f >> extra));
    for (int k = 0; k < extra; ++k) {
        if (!m_in.U8(b)) return false;
        if ((b & 0xc0) != 0x80) return Fail("bad character");
        cp = (cp << 6) | (b & 0x3f);
    }
    out.tag = Slot::I32;
    out.i = cp;
    return true;
}

bool NrbfReader::ReadPrimitive(uint8_t primitive, Slot& out) {
    const uint8_t* p = nullptr;
    auto raw = [&](size_t n) { return m_in.Bytes(n, p); };
    // The argument serves only for its type. get copies that many bytes from p, so the raw call
    // before it must have asked for the same size.
    auto get = [&](auto v) {
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    switch (primitive) {
    case kPtBoolean:
        if (!raw(1)) return false;
        out = {Slot::Bool, *p != 0 ? 1 : 0, 0};
        return true;
    case kPtByte:
        if (!raw(1)) return false;
        out = {Slot::I32, *p, 0};
        return true;
    case kPtSByte:
        if (!raw(1)) return false;
        // The cast brings the sign back: 0xFF is -1 here and 255 as a kPtByte.
        out = {Slot::I32, static_cast<int8_t>(*p), 0};
        return true;
    case kPtChar: return ReadChar(out);
    case kPtInt16:
        if (!raw(2)) return false;
        out = {Slot::I32, get(int16_t{}), 0};
        return true;
    case kPtUInt16:
        if (!raw(2)) return false;
        out = {Slot::I32, get(uint16_t{}), 0};
        return true;
    case kPtInt32:
        if (!raw(4)) return false;
        out = {Slot::I32, get(int32_t{}), 0};
        return true;
    case kPtUInt32:
        if (!raw(4)) return false;
        out = {Slot::I64, get(uint32_t{}), 0};
        return true;
    case kPtInt64:
    case kPtUInt64:
    case kPtTimeSpan:
    case kPtDateTime:
        if (!raw(8)) return false;
        out = {Slot::I64, get(int64_t{}), 0};
        return true;
    case kPtSingle:
        if (!raw(4)) return false;
        out = {Slot::F32, 0, get(float{})};
        return true;
    case kPtDouble:
        if (!raw(8)) return false;
        out = {Slot::F64, 0, get(double{})};
        return true;
    case kPtDecimal: {
        std::string text;
        if (!m_in.String(text)) return false;
        // A Slot has no room for text, so it holds an index into m_texts. The index is the size
        // before the push, so these two lines cannot change places.
        out = {Slot::Text, static_cast<int64_t>(m_texts.size()), 0};
        m_texts.push_back(std::move(text));
        return true;
    }
    default: return Fail("bad primitive type");
    }
}

// Reads one value that begins with a record type byte. A nested object is filed under its id and
// becomes a Ref, so resolving treats it like any plain reference. nullRun is written only for a
// run and otherwise keeps the caller's 0.
bool NrbfReader::ReadValue(int depth, Slot& out, int32_t* nullRun) {
    for (;;) {
        uint8_t type = 0;
        if (!m_in.U8(type)) return false;
        switch (type) {
        case kBinaryLibrary:
            if (!ReadLibrary()) return false;
            // A library may be declared right before the value that needs it, so the loop goes on
            // to the next record.
            continue;
        case kObjectNull: out = {}; return true;
        case kObjectNullMultiple256:
        case kObjectNullMultiple: {
            if (nullRun == nullptr) return Fail("null run outside an array");
            uint8_t small = 0;
            int32_t count = 0;
            if (type == kObjectNullMultiple256 ? !m_in.U8(small) : !m_in.I32(count)) return false;
            if (type == kObjectNullMultiple256) count = small;
            // ReadElements tells a run from a single value by run > 0, so a count of 0 would pass
            // there as one null.
            if (count <= 0) return Fail("empty null run");
            *nullRun = count;
            return true;
        }
        case kMemberReference: {
            int32_t id = 0;
            if (!m_in.I32(id)) return false;
            out = {Slot::Ref, id, 0};
            return true;
        }
        case kMemberPrimitiveTyped: {
            uint8_t primitive = 0;
            if (!m_in.U8(primitive)) return false;
            return ReadPrimitive(primitive, out);
        }
        default: {
            int32_t id = 0;
            if (!ReadObject(type, depth, id)) return false;
            out = {Slot::Ref, id, 0};
            return true;
        }
        }
    }
}

// ---- resolving -----------------------------------------------------------

IoResult<NrbfValue> NrbfReader::Convert(int32_t rootId) {
    // What references may expand to, in proportion to the input.
    m_itemBudget = 4 * m_in.Size() + 4096;
    // An input of 1000 bytes may expand to 4 * 1000 + 4096 = 8096 items and 64 * 1000 + 65536 =
    // 129536 bytes of text. The fixed parts keep small inputs from running out early.
    m_textBudget = 64 * m_in.Size() + 65536;
    auto it = m_objects.find(rootId);
    if (it == m_objects.end() || it->second.kind == Object::String)
        return IoResult<NrbfValue>::Fail("the root is not a record or a list");
    NrbfValue root;
    if (!ObjectValue(rootId, 0, root)) return IoResult<NrbfValue>::Fail(m_error);
    return IoResult<NrbfValue>::Ok(std::move(root));
}

bool NrbfReader::Spend(size_t& budget, size_t units) {
    // Compared before subtracting, since the unsigned budget would otherwise wrap to a huge one.
    if (units > budget) return Reject("the stream expands beyond any plausible size");
    budget -= units;
    return true;
}

bool NrbfReader::ToValue(const Slot& slot, int depth, NrbfValue& out) {
    switch (slot.tag) {
    case Slot::Null: out = NrbfValue(); return true;
    case Slot::I32: out = NrbfValue(static_cast<int32_t>(slot.i)); return true;
    case Slot::I64: out = NrbfValue(static_cast<int64_t>(slot.i)); return true;
    case Slot::F32: out = NrbfValue(static_cast<float>(slot.d)); return true;
    case Slot::F64: out = NrbfValue(slot.d); return true;
    case Slot::Bool: out = NrbfValue(slot.i != 0); return true;
    case Slot::Text: {
        const std::string& text = m_texts[static_cast<size_t>(slot.i)];
        if (!Spend(m_textBudget, text.size())) return false;
        out = NrbfValue(text);
        return true;
    }
    case Slot::Ref: return ObjectValue(static_cast<int32_t>(slot.i), depth + 1, out);
    }
    return Reject("bad slot");
}

bool NrbfReader::ObjectValue(int32_t id, int depth, NrbfValue& out) {
    if (depth > kMaxDepth) return Reject("objects nested too deep");
    auto it = m_objects.find(id);
    if (it == m_objects.end()) return Reject("reference to missing object " + std::to_string(id));
    const Object& obj = it->second;
    if (obj.kind == Object::String) {
        // Strings are charged on every reference and not kept in m_done, so a long text named by
        // many slots uses up m_textBudget.
        if (!Spend(m_textBudget, obj.text.size())) return false;
        out = NrbfValue(obj.text);
        return true;
    }
    if (auto done = m_done.find(id); done != m_done.end()) {
        out = done->second;
        return Spend(m_itemBudget, 1);
    }
    // m_busy holds the ids being converted further up the call chain. Meeting one again means an
    // object contains itself. Finished objects are found in m_done above, so two members may share
    // one object without it passing for a cycle.
    if (!m_busy.insert(id).second) return Reject("objects refer to each other in a cycle");
    bool ok = obj.kind == Object::Class ? ClassValue(obj, depth, out)
                                        : ArrayValue(obj, obj.length, depth, out, std::nullopt);
    m_busy.erase(id);
    if (ok) m_done.emplace(id, out);
    return ok;
}

bool NrbfReader::ClassValue(const Object& obj, int depth, NrbfValue& out) {
    ClassInfo& info = m_classes[static_cast<size_t>(obj.classIndex)];
    // A list arrives as an ordinary class object with its private fields. Only its name sets it
    // apart, so this test comes before ClassOf would make it a record.
    if (StartsWith(info.name, NrbfType::kListPrefix)) return ListValue(obj, info, depth, out);
    const auto& cls = ClassOf(info);
    if (!Spend(m_itemBudget, obj.members.size())) return false;
    NrbfRecord record(cls);
    for (size_t i = 0; i < obj.members.size(); ++i) {
        NrbfValue v;
        if (!ToValue(obj.members[i], depth, v)) return false;
        // The declared types, the slots and the names share one index, because ClassOf builds its
        // members from the same info that ReadMembers followed.
        if (!cls->Members()[i].type.Accepts(v))
            return Reject(info.name + "." + info.members[i] + " holds a value of the wrong type");
        record.SetAt(i, std::move(v));
    }
    out = NrbfValue(std::move(record));
    return true;
}

bool NrbfReader::ListValue(const Object& obj, const ClassInfo& info, int depth, NrbfValue& out) {
    const Slot* items = nullptr;
    const Slot* size = nullptr;
    for (size_t i = 0; i < info.members.size(); ++i) {
        if (info.members[i] == "_items") items = &obj.members[i];
        if (info.members[i] == "_size") size = &obj.members[i];
    }
    if (items == nullptr || size == nullptr || size->tag != Slot::I32 || size->i < 0)
        return Reject("a list without a valid _items and _size");
    if (items->tag == Slot::Null && size->i == 0) {
        out = NrbfValue(NrbfList(NrbfType::Object()));
        return true;
    }
    // The backing array is looked up directly and not through ObjectValue, which would convert all
    // of it. With a length of 8 and a _size of 5, only the first 5 become items, and the 3 spare
    // slots are neither converted nor charged.
    auto it = items->tag == Slot::Ref ? m_objects.find(static_cast<int32_t>(items->i)) : m_objects.end();
    if (it == m_objects.end() || it->second.kind != Object::Array) return Reject("a list whose _items is no array");
    if (size->i > it->second.length) return Reject("a list larger than its backing array");
    return ArrayValue(it->second, static_cast<int32_t>(size->i), depth + 1, out, ListElementFromName(info.name, 0));
}

bool NrbfReader::ArrayValue(const Object& array, int32_t count, int depth, NrbfValue& out,
                            const std::optional<NrbfType>& declared) {
    if (depth > kMaxDepth) return Reject("objects nested too deep");
    if (!Spend(m_itemBudget, static_cast<size_t>(count))) return false;
    // Starts out all null, which fills the gaps that ReadElements left. It is not resized later,
    // so sample can point into it.
    std::vector<NrbfValue> values(static_cast<size_t>(count));
    const NrbfValue* sample = nullptr;
    for (const auto& [index, slot] : array.elements) {
        // Entries are in rising index order, so none after this one can be below count.
        if (index >= count) break;
        NrbfValue& v = values[static_cast<size_t>(index)];
        if (!ToValue(slot, depth, v)) return false;
        if (sample == nullptr && !v.IsNull()) sample = &v;
    }
    static const NrbfValue kNull;
    // A type parsed from the list's name wins over one worked out from the array. sample is used
    // here because the loop below moves the values away.
    NrbfList list(declared ? *declared : ElementType(array, sample ? *sample : kNull));
    list.Reserve(values.size());
    for (NrbfValue& v : values) {
        // Add would only log and skip a misfit, which would shift the later items, so the read
        // stops here instead.
        if (!list.ElementType().Accepts(v)) return Reject("a list item of the wrong type");
        list.Add(std::move(v));
    }
    out = NrbfValue(std::move(list));
    return true;
}

NrbfType NrbfReader::ElementType(const Object& array, const NrbfValue& sample) const {
    const TypeInfo& t = array.elementType;
    switch (t.binaryType) {
    case kBtPrimitive: return TypeOfKind(KindOf(t.primitive));
    case kBtString: return NrbfType::String();
    case kBtClass: {
        // A type made from the name alone has no members. If the first non-null item is a record
        // of that class name, its own class is used, which has them.
        const NrbfRecord* r = sample.AsRecord();
        if (r && r->Class().ClassName() == t.name)
            return NrbfType::Record(r->ClassPtr());
        return NrbfType::Record(NrbfClass::Make(LibraryName(t.library), t.name, {}));
    }
    case kBtSystemClass:
        // The inner element type comes from the sample, not from the name. Without a sample list
        // the answer is Object.
        if (const NrbfList* l = sample.AsList(); l && StartsWith(t.name, NrbfType::kListPrefix))
            return NrbfType::List(l->ElementType());
        return NrbfType::Object();
    default: return NrbfType::Object();
    }
}

const std::shared_ptr<const NrbfClass>& NrbfReader::ClassOf(ClassInfo& info) {
    // Built on first use and kept in info, so all objects of one description share one NrbfClass.
    if (info.cls) return info.cls;
    std::vector<NrbfClass::Member> members;
    members.reserve(info.members.size());
    for (size_t i = 0; i < info.members.size(); ++i) {
        NrbfType type = info.types.empty() ? NrbfType::Object() : MemberType(info.types[i]);
        members.push_back({info.members[i], std::move(type)});
    }
    info.cls = NrbfClass::Make(info.system ? NrbfType::kCoreLibrary : LibraryName(info.library), info.name,
                               std::move(members));
    return info.cls;
}

NrbfType NrbfReader::MemberType(const TypeInfo& t) const {
    // Types that TypeFromName cannot express, arrays and other generics among them, become Object
    // and do not fail the read.
    switch (t.binaryType) {
    case kBtPrimitive: return TypeOfKind(KindOf(t.primitive));
    case kBtString: return NrbfType::String();
    case kBtClass: return TypeFromName(t.name, LibraryName(t.library)).value_or(NrbfType::Object());
    case kBtSystemClass:
        if (!StartsWith(t.name, NrbfType::kListPrefix)) return NrbfType::Object();
        return TypeFromName(t.name, NrbfType::kCoreLibrary).value_or(NrbfType::Object());
    default: return NrbfType::Object();
    }
}

std::string NrbfReader::LibraryName(int32_t id) const {
    auto it = m_libraries.find(id);
    // ReadClass and ReadTypeInfo already refuse undeclared ids, so the empty name is only a
    // fallback.
    return it == m_libraries.end() ? std::string() : it->second;
}

} // namespace engine
