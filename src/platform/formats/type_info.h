#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/formats/date_time.h"
#include "platform/formats/enum.h"
#include "platform/formats/json.h"

// What the JSON and MS-NRBF codecs know of a C++ type: a constant table of small functions. The
// codecs themselves are compiled once, which keeps a record cheap to declare. See record.h.

namespace Jorvane {

// Specialise this to store a type as another one, a colour as a text for instance:
//
//   template <>
//   struct StoredAs<Color> {
//     static std::string Store(const Color& color);
//     static Color Restore(const std::string& text);  // throws when the text is no colour
//   };
template <typename T>
struct StoredAs;

// A list that MS-NRBF stores as a bare array.
template <typename T>
struct StoredArray : std::vector<T> {
  using std::vector<T>::vector;
};

// A value of whichever enum, stored with the name of its type.
struct AnyEnum {
  std::string typeName;
  std::int32_t number = 0;
};

namespace reflection {

enum class Shape {
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  Text,
  DateTime,
  Json,
  Null,  // a member that keeps its place in the layout and holds nothing
  Enum,
  AnyEnum,
  Optional,
  Link,  // a pointer to a record that something else owns
  List,
  Array,
  Map,
  Record,
  Converted,
};

struct TypeInfo;
using TypeGetter = const TypeInfo& (*)();  // lazy, because types may refer to each other
using Visitor = std::function<void(const void* value)>;
using Filler = std::function<void(void* value)>;

struct MemberInfo {
  std::string_view jsonName;
  std::string_view binaryName;
  TypeGetter type;
  void (*visit)(const void* record, const Visitor& visitor);
  void* (*locate)(void* record);  // null for a computed member, which is never read
};

struct RecordInfo {
  std::string_view name;
  bool nameIsQualified;
  TypeGetter genericArgument;
  std::span<const MemberInfo> members;
};

struct TypeInfo {
  Shape shape;
  const EnumDescription& (*enumeration)();  // null for a plain enum
  const RecordInfo& (*record)();

  // The rest is for the shapes that hold other values.
  TypeGetter element;
  TypeGetter key;
  // Visits each element held. A map shows each key, then its value.
  void (*visit)(const void* holder, const Visitor& visitor);
  void (*clear)(void* holder);
  // Makes the element at `index` and has it filled; false when there is no room for it. A map has
  // the key filled, then the value.
  bool (*add)(void* holder, std::size_t index, const Filler& fill);
};

// Access to a value of a plain shape. Copying bytes lets every enum pass as a 32-bit number.
template <typename T>
T Load(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

template <typename T>
void Store(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

template <typename T>
struct Describe;

template <typename T>
const TypeInfo& TypeOf() {
  static constexpr TypeInfo info = Describe<std::remove_cvref_t<T>>::Info();
  return info;
}

template <Shape shape>
struct Plain {
  static constexpr TypeInfo Info() { return {shape}; }
};

// clang-format off
template <> struct Describe<bool> : Plain<Shape::Bool> {};
template <> struct Describe<std::int32_t> : Plain<Shape::Int32> {};
template <> struct Describe<std::int64_t> : Plain<Shape::Int64> {};
template <> struct Describe<float> : Plain<Shape::Float> {};
template <> struct Describe<double> : Plain<Shape::Double> {};
template <> struct Describe<std::string> : Plain<Shape::Text> {};
template <> struct Describe<DateTime> : Plain<Shape::DateTime> {};
template <> struct Describe<Json> : Plain<Shape::Json> {};
template <> struct Describe<std::nullptr_t> : Plain<Shape::Null> {};
template <> struct Describe<AnyEnum> : Plain<Shape::AnyEnum> {};
// clang-format on

template <typename E>
  requires(std::is_enum_v<E> && !requires { StoredAs<E>::Store; })
struct Describe<E> {
  static_assert(sizeof(E) == sizeof(std::int32_t), "A stored enum has 32 bits");
  static constexpr TypeInfo Info() {
    if constexpr (NamedEnum<E>) {
      return {Shape::Enum, []() -> const EnumDescription& { return DescribeEnum(E{}); }};
    } else {
      return {Shape::Enum};
    }
  }
};

template <typename T>
  requires requires { DescribeRecord(std::type_identity<T>{}); }
struct Describe<T> {
  static const RecordInfo& Record() { return DescribeRecord(std::type_identity<T>{}); }
  static constexpr TypeInfo Info() { return {.shape = Shape::Record, .record = Record}; }
};

template <typename H, typename Element, Shape shape>
struct Holder {
  static void Visit(const void* address, const Visitor& visitor) {
    const H& holder = *static_cast<const H*>(address);
    if constexpr (shape == Shape::Optional || shape == Shape::Link) {
      if (holder) visitor(&*holder);
    } else {
      for (const Element& element : holder) visitor(&element);
    }
  }

  static void Clear(void* address) { *static_cast<H*>(address) = H{}; }

  static bool Add(void* address, std::size_t index, const Filler& fill) {
    H& holder = *static_cast<H*>(address);
    if constexpr (shape == Shape::Link) {
      return false;
    } else if constexpr (requires { holder.emplace_back(); }) {
      fill(&holder.emplace_back());
    } else if constexpr (requires { holder.size(); }) {
      if (index >= holder.size()) return false;
      fill(&holder[index]);
    } else if constexpr (requires { holder.get(); }) {
      fill((holder = std::make_unique<Element>()).get());
    } else {
      fill(&holder.emplace(Element()));
    }
    return true;
  }

  static constexpr TypeInfo Info() {
    return {.shape = shape, .element = TypeOf<Element>, .visit = Visit, .clear = Clear, .add = Add};
  }
};

template <typename M, typename Key, typename Value>
struct Mapping {
  static void Visit(const void* address, const Visitor& visitor) {
    for (const auto& [key, value] : *static_cast<const M*>(address)) {
      visitor(&key);
      visitor(&value);
    }
  }

  static void Clear(void* address) { static_cast<M*>(address)->clear(); }

  static bool Add(void* address, std::size_t, const Filler& fill) {
    M& map = *static_cast<M*>(address);
    Key key{};
    fill(&key);
    fill(&map.insert(map.end(), {std::move(key), Value()})->second);
    return true;
  }

  static constexpr TypeInfo Info() {
    return {Shape::Map, nullptr, nullptr, TypeOf<Value>, TypeOf<Key>, Visit, Clear, Add};
  }
};

template <typename T>
struct Describe<std::optional<T>> : Holder<std::optional<T>, T, Shape::Optional> {};
template <typename T>
struct Describe<std::unique_ptr<T>> : Holder<std::unique_ptr<T>, T, Shape::Optional> {};
template <typename T>
struct Describe<std::shared_ptr<T>> : Holder<std::shared_ptr<T>, T, Shape::Optional> {};
template <typename T>
struct Describe<T*> : Holder<T*, T, Shape::Link> {};
template <typename T>
struct Describe<std::vector<T>> : Holder<std::vector<T>, T, Shape::List> {};
template <typename T>
struct Describe<StoredArray<T>> : Holder<StoredArray<T>, T, Shape::Array> {};
template <typename T, std::size_t size>
struct Describe<std::array<T, size>> : Holder<std::array<T, size>, T, Shape::Array> {};
template <typename K, typename V, typename Less>
struct Describe<std::map<K, V, Less>> : Mapping<std::map<K, V, Less>, K, V> {};
template <typename K, typename V>
struct Describe<std::vector<std::pair<K, V>>> : Mapping<std::vector<std::pair<K, V>>, K, V> {};

template <typename T>
  requires requires { StoredAs<T>::Store; }
struct Describe<T> {
  using Form = decltype(StoredAs<T>::Store(std::declval<T>()));

  static void Visit(const void* address, const Visitor& visitor) {
    const Form form = StoredAs<T>::Store(*static_cast<const T*>(address));
    visitor(&form);
  }

  static bool Add(void* address, std::size_t, const Filler& fill) {
    Form form{};
    fill(&form);
    *static_cast<T*>(address) = StoredAs<T>::Restore(form);
    return true;
  }

  static constexpr TypeInfo Info() {
    return {.shape = Shape::Converted, .element = TypeOf<Form>, .visit = Visit, .add = Add};
  }
};

template <typename T, auto pointer>
constexpr MemberInfo Member(std::string_view declaredName, std::string_view jsonName = {},
                            std::string_view binaryName = {}) {
  if (declaredName.ends_with('_')) declaredName.remove_suffix(1);
  MemberInfo member{jsonName.empty() ? declaredName : jsonName, binaryName,
                    TypeOf<std::invoke_result_t<decltype(pointer), const T&>>};
  if (binaryName.empty()) member.binaryName = member.jsonName;
  member.visit = [](const void* record, const Visitor& visitor) {
    const auto& value = std::invoke(pointer, *static_cast<const T*>(record));
    visitor(static_cast<const void*>(&value));
  };
  if constexpr (std::is_member_object_pointer_v<decltype(pointer)>) {
    member.locate = [](void* record) -> void* {
      return static_cast<void*>(&(static_cast<T*>(record)->*pointer));
    };
  }
  return member;
}

template <typename T>
constexpr RecordInfo Record(std::string_view declaredName, std::span<const MemberInfo> members) {
  RecordInfo record{declaredName, false, nullptr, members};
  if constexpr (requires { T::kStoredName; }) {
    record.name = T::kStoredName;
    record.nameIsQualified = true;
  }
  if constexpr (requires { typename T::StoredArgument; }) {
    record.genericArgument = TypeOf<typename T::StoredArgument>;
  }
  return record;
}

}  // namespace reflection
}  // namespace Jorvane
