#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Declares a 32-bit `enum class` whose names and string values are known at run time. Use it at
// namespace scope. An entry is `(Name)`, `(Name, number)` or `(Name, number, "string value")`:
//
//   JV_ENUM(LocalizationSource, (GAME, 0, "gm"), (JORVANE, 1, "jv"));
//
// fmt prints such an enum by name. An enum that is never named, parsed or stored needs none of
// this and is a plain `enum class`.
#define JV_ENUM(Type, ...)                                                                   \
  enum class Type : std::int32_t { JV_EACH(JV_ENUMERATOR, __VA_ARGS__) };                    \
  [[maybe_unused]] inline const ::Jorvane::EnumDescription& DescribeEnum(Type) {             \
    using enum Type;                                                                         \
    static constexpr ::Jorvane::EnumEntry entries[] = {JV_EACH(JV_ENUM_ENTRY, __VA_ARGS__)}; \
    static constexpr ::Jorvane::EnumDescription description{#Type, entries};                 \
    return description;                                                                      \
  }                                                                                          \
  static_assert(true)

#define JV_ENUMERATOR(name, ...) name __VA_OPT__(= JV_FIRST(__VA_ARGS__)),
#define JV_ENUM_ENTRY(name, ...) \
  {static_cast<std::int32_t>(name), #name __VA_OPT__(JV_AFTER_FIRST(__VA_ARGS__))},
#define JV_FIRST(first, ...) first
#define JV_AFTER_FIRST(first, ...) __VA_OPT__(, __VA_ARGS__)

// Applies `macro` to each parenthesised argument list, for up to about 150 of them.
#define JV_EACH(macro, ...) JV_RESCAN(JV_EACH_STEP(macro, __VA_ARGS__))
#define JV_EACH_STEP(macro, item, ...) \
  macro item __VA_OPT__(JV_EACH_NEXT JV_PARENS(macro, __VA_ARGS__))
#define JV_EACH_NEXT() JV_EACH_STEP
#define JV_PARENS ()
#define JV_RESCAN(...) \
  JV_RESCAN_25(JV_RESCAN_25(JV_RESCAN_25(JV_RESCAN_25(JV_RESCAN_25(__VA_ARGS__)))))
#define JV_RESCAN_25(...) \
  JV_RESCAN_5(JV_RESCAN_5(JV_RESCAN_5(JV_RESCAN_5(JV_RESCAN_5(__VA_ARGS__)))))
#define JV_RESCAN_5(...) \
  JV_RESCAN_1(JV_RESCAN_1(JV_RESCAN_1(JV_RESCAN_1(JV_RESCAN_1(__VA_ARGS__)))))
#define JV_RESCAN_1(...) __VA_ARGS__

namespace Jorvane {

struct EnumEntry {
  std::int32_t number;
  std::string_view name;
  std::string_view stringValue;
};

struct EnumDescription {
  std::string_view typeName;
  std::span<const EnumEntry> entries;

  // The first entry that matches, or null.
  const EnumEntry* Find(std::int32_t number) const;
  const EnumEntry* Find(std::string_view name, bool ignoreCase) const;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

// The value's name, or its number in decimal when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto number = static_cast<std::int32_t>(value);
  const EnumEntry* entry = DescribeEnum(value).Find(number);
  return entry ? std::string(entry->name) : std::to_string(number);
}

// The text declared with the value; empty when there is none.
template <NamedEnum E>
std::string_view GetStringValue(E value) {
  const EnumEntry* entry = DescribeEnum(value).Find(static_cast<std::int32_t>(value));
  return entry ? entry->stringValue : "";
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const EnumEntry* entry = DescribeEnum(E{}).Find(name, ignoreCase);
  return entry ? std::optional(static_cast<E>(entry->number)) : std::nullopt;
}

// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumEntry& entry : DescribeEnum(E{}).entries) {
    values.push_back(static_cast<E>(entry.number));
  }
  return values;
}

// An enum becomes a set of flags with `constexpr bool IsFlagSet(E) { return true; }` beside it.
template <typename E>
concept FlagEnum = std::is_enum_v<E> && requires(E value) { IsFlagSet(value); };

template <FlagEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Whether every bit of `flag` is in `flags`.
template <FlagEnum E>
constexpr bool HasFlag(E flags, E flag) {
  return (flags | flag) == flags;
}

}  // namespace Jorvane

template <Jorvane::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
  auto format(E value, format_context& context) const {
    return formatter<std::string>::format(Jorvane::EnumName(value), context);
  }
};
