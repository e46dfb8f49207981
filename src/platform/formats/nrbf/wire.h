#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The numbers and names that [MS-NRBF] gives to the parts of a stream.

namespace Jorvane::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they stand");

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  PrimitiveTyped = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullMultiple256 = 13,
  NullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,  // not on the wire: the value is a record
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayType : std::uint8_t { Single = 0, Jagged = 1 };

// A date-time is its ticks, with its kind in the two bits above them.
inline constexpr int kDateTimeKindShift = 62;

// The members of an enum and of a list.
inline constexpr std::string_view kEnumValue = "value__";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

}  // namespace Jorvane::nrbf
