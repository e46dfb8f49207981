#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/formats/record.h"

// Records as streams of the MS-NRBF binary format.
//
// A record is stored under its C++ name, in the namespace of the stream's root record, and so is an
// enum. A record can say otherwise with two public declarations:
//
//   static constexpr std::string_view kStoredName = "Jorvane.ObjectLocalFile";
//   using StoredArgument = T;  // for a class template
//
// Maps and `Json` members have no form here.

namespace Jorvane {

// The bytes are damaged, or are not a stream of the record asked for.
struct NrbfError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace reflection {
std::string WriteNrbf(const TypeInfo& type, const void* record);
bool ReadNrbf(const TypeInfo& type, void* record, std::string_view bytes);
}  // namespace reflection

template <typename T>
std::string ToNrbf(const T& record) {
  return reflection::WriteNrbf(reflection::TypeOf<T>(), &record);
}

// Reads over `record`: a member that the stream lacks stays as it is, except that an optional one
// becomes empty. Plain pointers are not read, so the owner links them again afterwards. Returns
// false for a stored null. Throws `NrbfError`, which may leave `record` half read.
//
// The bytes need not be trusted: only the members of `T` are built, whatever classes the stream
// names, and time and memory are bounded by its length.
template <typename T>
bool PopulateFromNrbf(T& record, std::string_view bytes) {
  return reflection::ReadNrbf(reflection::TypeOf<T>(), &record, bytes);
}

}  // namespace Jorvane
