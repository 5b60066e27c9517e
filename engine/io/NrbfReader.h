#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/NrbfInput.h"
#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"

namespace engine {

class NrbfClass;

// Reads a binary formatter stream of records and lists into values. The
// input is untrusted: every count is checked against the bytes left, nesting
// is bounded, and what references expand to is bounded by the input's size,
// so garbage yields an error, never a crash or a runaway allocation.
class NrbfReader {
public:
    explicit NrbfReader(std::span<const uint8_t> bytes);
    IoResult<NrbfValue> Read();

private:
    // A member or array slot before references are resolved.
    struct Slot {
        enum Tag : uint8_t { Null, I32, I64, F32, F64, Bool, Ref, Text } tag = Null;
        int64_t i = 0; // I32, I64, Bool, Ref id, Text index
        double d = 0;  // F32, F64
    };
    struct TypeInfo {
        uint8_t binaryType = 2; // Object
        uint8_t primitive = 0;
        std::string name;
        int32_t library = 0;
    };
    struct ClassInfo {
        std::string name;
        bool system = false; // from the core library
        int32_t library = 0;
        std::vector<std::string> members;
        std::vector<TypeInfo> types; // empty when the stream gave none
        std::shared_ptr<const NrbfClass> cls;
    };
    struct Object {
        enum Kind : uint8_t { Class, Array, String } kind = Class;
        int32_t classIndex = -1;
        std::vector<Slot> members;
        int32_t length = 0;
        std::vector<std::pair<int32_t, Slot>> elements; // non-null elements, by index
        TypeInfo elementType;
        std::string text;
    };

    NrbfInput m_in;
    std::unordered_map<int32_t, Object> m_objects;
    std::unordered_map<int32_t, std::string> m_libraries;
    std::unordered_map<int32_t, int32_t> m_classOfObject;
    std::deque<ClassInfo> m_classes; // stable: nested reads add classes
    std::vector<std::string> m_texts;
    std::unordered_map<int32_t, NrbfValue> m_done;
    std::unordered_set<int32_t> m_busy;
    size_t m_itemBudget = 0;
    size_t m_textBudget = 0;
    std::string m_error;

    bool Fail(const std::string& why);   // while parsing: the offset is noted
    bool Reject(const std::string& why); // while resolving
    bool ReadHeader(int32_t& rootId);
    bool ReadLibrary();
    bool ReadTopLevel(uint8_t type, int depth);
    bool ReadObject(uint8_t type, int depth, int32_t& id);
    bool Register(int32_t id, Object obj);
    bool ReadClass(uint8_t type, int depth, int32_t& id);
    bool ReadClassInfo(ClassInfo& info);
    bool ReadTypeInfo(TypeInfo& t);
    bool ReadMembers(const ClassInfo& info, int depth, Object& obj);
    bool ReadArray(uint8_t type, int depth, int32_t& id);
    bool ReadArrayShape(Object& obj);
    bool ReadElements(int depth, Object& obj);
    bool ReadPrimitives(uint8_t primitive, Object& obj);
    bool ReadPrimitive(uint8_t primitive, Slot& out);
    bool ReadChar(Slot& out);
    bool ReadString(int32_t& id);
    bool ReadValue(int depth, Slot& out, int32_t* nullRun);

    IoResult<NrbfValue> Convert(int32_t rootId);
    bool Spend(size_t& budget, size_t units);
    bool ToValue(const Slot& slot, int depth, NrbfValue& out);
    bool ObjectValue(int32_t id, int depth, NrbfValue& out);
    bool ClassValue(const Object& obj, int depth, NrbfValue& out);
    bool ListValue(const Object& obj, const ClassInfo& info, int depth, NrbfValue& out);
    bool ArrayValue(const Object& obj, int32_t count, int depth, NrbfValue& out,
                    const std::optional<NrbfType>& declared);
    NrbfType ElementType(const Object& array, const NrbfValue& sample) const;
    const std::shared_ptr<const NrbfClass>& ClassOf(ClassInfo& info);
    NrbfType MemberType(const TypeInfo& t) const;
    std::string LibraryName(int32_t id) const;
};

} // namespace engine
