/*
 * Names the byte codes of the .NET remoting binary stream and maps value kinds to their primitive
 * codes. The numbers are fixed by the format, so renumbering one would break existing files. The
 * enums are unscoped with a one-byte base, so their values convert to plain integers without a
 * cast.
 */
#pragma once
#include <cstdint>

#include "engine/io/NrbfKind.h"

// Numbers of the .NET remoting binary stream.
namespace engine::nrbf {

// The byte that opens each record and tells how the rest of it is laid out.
enum RecordType : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// How a class member or array element is typed; a primitive one is narrowed further by a
// PrimitiveType code.
enum BinaryType : uint8_t {
    kBtPrimitive = 0,
    kBtString = 1,
    kBtObject = 2,
    kBtSystemClass = 3,
    kBtClass = 4,
    kBtObjectArray = 5,
    kBtStringArray = 6,
    kBtPrimitiveArray = 7,
};

// The gap at 4 belongs to the format, which leaves that number unused.
enum PrimitiveType : uint8_t {
    kPtBoolean = 1,
    kPtByte = 2,
    kPtChar = 3,
    kPtDecimal = 5,
    kPtDouble = 6,
    kPtInt16 = 7,
    kPtInt32 = 8,
    kPtInt64 = 9,
    kPtSByte = 10,
    kPtSingle = 11,
    kPtTimeSpan = 12,
    kPtDateTime = 13,
    kPtUInt16 = 14,
    kPtUInt32 = 15,
    kPtUInt64 = 16,
    kPtNull = 17,
    kPtString = 18,
};

// The offset forms also carry a lower bound for each dimension.
enum BinaryArrayType : uint8_t {
    kArraySingle = 0,
    kArrayJagged = 1,
    kArrayRectangular = 2,
    kArraySingleOffset = 3,
    kArrayJaggedOffset = 4,
    kArrayRectangularOffset = 5,
};

// The wire code of a primitive kind (0 for non-primitives).
inline uint8_t PrimitiveCode(NrbfKind kind) {
    switch (kind) {
    case NrbfKind::Int32: return kPtInt32;
    case NrbfKind::Int64: return kPtInt64;
    case NrbfKind::Single: return kPtSingle;
    case NrbfKind::Double: return kPtDouble;
    case NrbfKind::Boolean: return kPtBoolean;
    // 0 is not a PrimitiveType value, so it cannot be mistaken for a real code such as 8 for
    // Int32.
    default: return 0;
    }
}

} // namespace engine::nrbf
