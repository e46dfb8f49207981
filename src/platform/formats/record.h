#pragma once

#include <string>
#include <string_view>

#include "platform/formats/type_info.h"

// Lists, in order, the members that make a record's JSON form and its MS-NRBF form (nrbf.h). Use it
// INSIDE the class, in any section. An entry is `(member)`, `(member, "name")` or
// `(member, "JSON name", "MS-NRBF name")`; a trailing underscore is no part of a name.
//
//   struct Team {
//     std::vector<Player> players;
//     std::optional<std::string> name;
//     int OverallPoints() const;
//     JV_RECORD(Team, (players), (name, "team_name"), (OverallPoints));
//   };
//
// A member, which may be inherited, is one of:
// - bool, int, std::int64_t, float, double, std::string, DateTime, Json, or another record;
// - an enum: written as its number, and read by number or, with JV_ENUM, by name;
// - std::optional, std::unique_ptr or std::shared_ptr: null when empty;
// - std::vector or std::array;
// - std::map, or std::vector<std::pair<K, V>> to keep the order: a JSON object whose keys are
//   texts, numbers or the names of an enum;
// - a const member function: written, never read;
// - a plain pointer back to an owner: a reference in MS-NRBF, left out of JSON, never read;
// - any type for which `StoredAs` is specialised (type_info.h).
//
// Reading JSON matches names ignoring case and passes over unknown members. A member that is
// missing keeps its default, and so does a record that is null; a null text or list is empty; a
// list or map that is read replaces the default one. Numbers and booleans may come as texts.
#define JV_RECORD(Type, ...)                                                            \
  [[maybe_unused]] friend const ::Jorvane::reflection::RecordInfo& DescribeRecord(      \
      std::type_identity<Type>) {                                                       \
    using Self = Type;                                                                  \
    static constexpr ::Jorvane::reflection::MemberInfo members[] = {                    \
        JV_EACH(JV_RECORD_MEMBER, __VA_ARGS__)};                                        \
    static constexpr auto record = ::Jorvane::reflection::Record<Self>(#Type, members); \
    return record;                                                                      \
  }                                                                                     \
  static_assert(true)

#define JV_RECORD_MEMBER(member, ...) \
  ::Jorvane::reflection::Member<Self, &Self::member>(#member __VA_OPT__(, __VA_ARGS__)),

namespace Jorvane {

// `Reject` suits files written by hand, in which an unknown member is a typing mistake.
enum class UnknownMembers { Ignore, Reject };

namespace reflection {
void WriteJson(const TypeInfo& type, const void* value, Json& json);
std::string WriteJsonText(const TypeInfo& type, const void* value, bool indented);
void ReadJson(const TypeInfo& type, void* value, const Json& json, UnknownMembers unknown);
void ReadJsonText(const TypeInfo& type, void* value, std::string_view text, UnknownMembers unknown);
}  // namespace reflection

// These take a record, or anything else that a member can be. The readers throw `JsonError`.

template <typename T>
std::string ToJsonText(const T& value, bool indented = false) {
  return reflection::WriteJsonText(reflection::TypeOf<T>(), &value, indented);
}

// Reads over `value`: what the text leaves out stays as it is.
template <typename T>
void PopulateFromJsonText(T& value, std::string_view text,
                          UnknownMembers unknown = UnknownMembers::Ignore) {
  reflection::ReadJsonText(reflection::TypeOf<T>(), &value, text, unknown);
}

// Ask for a `std::optional<T>` to tell the text "null" from an empty record.
template <typename T>
T FromJsonText(std::string_view text, UnknownMembers unknown = UnknownMembers::Ignore) {
  T value{};
  PopulateFromJsonText(value, text, unknown);
  return value;
}

// `Result` only puts off the need for <nlohmann/json.hpp> until the call.
template <typename T, typename Result = Json>
Result ToJson(const T& value) {
  Result json;
  reflection::WriteJson(reflection::TypeOf<T>(), &value, json);
  return json;
}

template <typename T>
T FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignore) {
  T value{};
  reflection::ReadJson(reflection::TypeOf<T>(), &value, json, unknown);
  return value;
}

}  // namespace Jorvane
