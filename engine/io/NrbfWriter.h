#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/NrbfOutput.h"
#include "engine/io/NrbfValue.h"

namespace engine {

class NrbfClass;
class NrbfList;
class NrbfRecord;
class NrbfType;

// Writes a record graph the way the runtime's binary formatter does: header,
// libraries before first use, the root, then every referenced object in the
// order first referenced, each class described once and reused by id.
class NrbfWriter {
public:
    IoResult<std::vector<uint8_t>> Write(const NrbfValue& root);

private:
    struct Pending {
        int32_t id;
        const NrbfRecord* record;
        const NrbfList* list;
        bool itemsArray; // the list's backing array rather than the list
    };
    struct ClassSeen {
        int32_t objectId;
        const NrbfClass* cls; // null for lists
    };

    NrbfOutput m_out;
    int32_t m_nextId = 1;
    std::unordered_map<std::string, int32_t> m_libraries;
    std::unordered_map<std::string, ClassSeen> m_classes;
    std::unordered_map<std::string, int32_t> m_strings;
    std::deque<Pending> m_queue;
    std::string m_error;

    int32_t Schedule(const NrbfValue& value);
    int32_t Library(const std::string& assembly);
    bool ReuseClass(const std::string& key, const NrbfClass* cls, int32_t id);
    void WriteRecord(int32_t id, const NrbfRecord& record);
    void WriteList(int32_t id, const NrbfList& list);
    void WriteItems(int32_t id, const NrbfList& list);
    void WriteMemberType(const NrbfType& type);
    void WriteMemberTypeInfo(const NrbfType& type);
    void WriteItemsType(const NrbfType& element);
    void WriteItemsTypeInfo(const NrbfType& element);
    void PrepareLibraries(const NrbfType& type);
    void WriteValue(const NrbfType& type, const NrbfValue& value);
    void WritePrimitive(NrbfKind kind, const NrbfValue& value);
    void WriteReference(const NrbfValue& value);
    void WriteString(const std::string& s);
    void WriteNulls(int32_t count);
    void WriteElements(const NrbfList& list, int32_t capacity);
};

} // namespace engine
