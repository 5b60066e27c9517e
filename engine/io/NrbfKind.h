#pragma once
#include <cstdint>

namespace engine {

// What a record member, list element or value is. Null is a value only.
enum class NrbfKind : uint8_t { Null, Int32, Int64, Single, Double, Boolean, String, Record, List, Object };

} // namespace engine
