#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/NrbfClass.h"
#include "engine/io/NrbfList.h"
#include "engine/io/NrbfRecord.h"
#include "engine/io/NrbfValue.h"

namespace engine {

// Record files in the .NET remoting binary format ([MS-NRBF]): a root List<T>
// of plain records (or one record) with Int32, Int64, Single, Double, Boolean,
// String and nested List<U> members.
//
//   auto cls = NrbfClass::Make("GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Cards",
//                              {{"count", NrbfType::Int32()}, {"type", NrbfType::Int32()}});
//   NrbfList list(NrbfType::Record(cls));
//   NrbfRecord r(cls); r.Set("count", 3); list.Add(std::move(r));
//   Nrbf::WriteFile("chest_list_Common", std::move(list));
class Nrbf {
public:
    static IoResult<std::vector<uint8_t>> Write(const NrbfValue& root);
    static IoResult<NrbfValue> Read(std::span<const uint8_t> bytes);

    // In the persistent data folder, written atomically. A missing file reads
    // as empty; an unreadable one is logged, kept aside (DamagedFile) and
    // reads as empty too.
    static bool WriteFile(std::string_view name, const NrbfValue& root);
    // Encoded now, written by the background writer (Files::WriteQueued).
    static bool WriteFileQueued(std::string_view name, const NrbfValue& root);
    static std::optional<NrbfValue> ReadFile(std::string_view name);
};

} // namespace engine
