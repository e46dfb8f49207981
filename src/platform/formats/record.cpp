#include "platform/formats/record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/formats/date_time_text.h"
#include "platform/formats/strings.h"

namespace Jorvane::reflection {
namespace {

Json Write(const TypeInfo& type, const void* value);

std::string WriteKey(const TypeInfo& type, const void* key) {
  if (type.enumeration) {
    const EnumEntry* entry = type.enumeration().Find(Load<std::int32_t>(key));
    if (entry) return std::string(entry->name);
  }
  const Json json = Write(type, key);
  return json.is_string() ? json.get<std::string>() : JsonText(json);
}

Json WriteMap(const TypeInfo& type, const void* map) {
  Json json = Json::object();
  std::optional<std::string> key;
  type.visit(map, [&](const void* part) {
    if (key) {
      json[*std::exchange(key, std::nullopt)] = Write(type.element(), part);
    } else {
      key = WriteKey(type.key(), part);
    }
  });
  return json;
}

Json WriteRecord(const RecordInfo& info, const void* record) {
  Json json = Json::object();
  for (const MemberInfo& member : info.members) {
    if (member.type().shape == Shape::Link) continue;
    member.visit(record, [&](const void* value) {
      json[std::string(member.jsonName)] = Write(member.type(), value);
    });
  }
  return json;
}

Json Write(const TypeInfo& type, const void* value) {
  Json json;
  switch (type.shape) {
    case Shape::Bool:
      return Load<bool>(value);
    case Shape::Int32:
    case Shape::Enum:
      return Load<std::int32_t>(value);
    case Shape::Int64:
      return Load<std::int64_t>(value);
    case Shape::Float:  // through its shortest text, so that 0.1f is not written as 0.100000001
      return ParseDouble(fmt::to_string(Load<float>(value))).value_or(0);
    case Shape::Double:
      return std::isfinite(Load<double>(value)) ? Load<double>(value) : 0;
    case Shape::Text:
      return *static_cast<const std::string*>(value);
    case Shape::DateTime:
      return ToIso8601(Load<DateTime>(value));
    case Shape::Json:
      return *static_cast<const Json*>(value);
    case Shape::AnyEnum:
      return static_cast<const AnyEnum*>(value)->number;
    case Shape::Null:
    case Shape::Link:
      break;
    case Shape::Optional:
    case Shape::Converted:
      type.visit(value, [&](const void* held) { json = Write(type.element(), held); });
      break;
    case Shape::List:
    case Shape::Array:
      json = Json::array();
      type.visit(value, [&](const void* item) { json.push_back(Write(type.element(), item)); });
      break;
    case Shape::Map:
      return WriteMap(type, value);
    case Shape::Record:
      return WriteRecord(type.record(), value);
  }
  return json;
}

class Reader {
 public:
  explicit Reader(UnknownMembers unknown) : unknown_(unknown) {}

  // Where the reader stands. A failure leaves it on the member that failed.
  const std::string& path() const { return path_; }

  void Read(const TypeInfo& type, void* value, const Json& json) {
    switch (type.shape) {
      case Shape::Bool:
        return Store(value, Boolean(json));
      case Shape::Int32:
        return Store(value, Integer32(json));
      case Shape::Int64:
        return Store(value, Integer(json));
      case Shape::Float:
        return Store(value, static_cast<float>(Real(json, std::numeric_limits<float>::max())));
      case Shape::Double:
        return Store(value, Real(json, std::numeric_limits<double>::max()));
      case Shape::Text:
        *static_cast<std::string*>(value) = Text(json);
        return;
      case Shape::DateTime:
        return Store(value, Expect(ParseDateTime(Text(json)), "a date and time", json));
      case Shape::Json:
        *static_cast<Json*>(value) = json;
        return;
      case Shape::Enum:
        return Store(value, Enumerator(type, json));
      case Shape::AnyEnum:
        static_cast<AnyEnum*>(value)->number = Integer32(json);
        return;
      case Shape::Null:
      case Shape::Link:
        return;
      case Shape::Optional:
        if (json.is_null()) return type.clear(value);
        [[fallthrough]];
      case Shape::Converted:
        type.add(value, 0, [&](void* held) { Read(type.element(), held, json); });
        return;
      case Shape::List:
      case Shape::Array:
        return ReadList(type, value, json);
      case Shape::Map:
        return ReadMap(type, value, json);
      case Shape::Record:
        return ReadRecord(type.record(), value, json);
    }
  }

 private:
  [[noreturn]] static void Fail(std::string_view expected, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected,
                                found.is_structured() ? found.type_name() : JsonText(found)));
  }

  template <typename T>
  static T Expect(std::optional<T> value, std::string_view expected, const Json& found) {
    if (!value) Fail(expected, found);
    return *value;
  }

  static std::string Text(const Json& json) {
    if (json.is_structured()) Fail("a text", json);
    if (json.is_null()) return "";
    return json.is_string() ? json.get<std::string>() : JsonText(json);
  }

  static bool Boolean(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>() != 0;
    const std::string text = json.is_string() ? ToLower(Trim(Text(json))) : "";
    if (text != "true" && text != "false") Fail("true or false", json);
    return text == "true";
  }

  static double Real(const Json& json, double limit) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = ParseDouble(Text(json));
    if (!number || std::abs(*number) > limit) Fail("a number", json);
    return *number;
  }

  static std::int64_t Integer(const Json& json) {
    if (json.is_structured()) Fail("a whole number", json);
    std::string text = Text(json);
    if (json.is_number_float() && text.ends_with(".0")) text.resize(text.size() - 2);
    return Expect(ParseLong(text), "a whole number", json);
  }

  static std::int32_t Integer32(const Json& json) {
    const std::int64_t number = Integer(json);
    if (!std::in_range<std::int32_t>(number)) Fail("a 32-bit number", json);
    return static_cast<std::int32_t>(number);
  }

  // A number, a name, or the names of flags joined by commas.
  static std::int32_t Enumerator(const TypeInfo& type, const Json& json) {
    if (!type.enumeration || !json.is_string() || ParseInt(Text(json))) return Integer32(json);
    const EnumDescription& description = type.enumeration();
    std::int32_t number = 0;
    for (const std::string& name : Split(Text(json), ',')) {
      const EnumEntry* entry = description.Find(Trim(name), /*ignoreCase=*/false);
      if (!entry) entry = description.Find(Trim(name), /*ignoreCase=*/true);
      if (!entry) Fail(fmt::format("a value of {}", description.typeName), json);
      number |= entry->number;
    }
    return number;
  }

  template <typename Step>
  void Within(std::string_view name, Step step) {
    const std::size_t length = path_.size();
    if (length > 0 && !name.starts_with('[')) path_ += '.';
    path_ += name;
    step();
    path_.resize(length);
  }

  void ReadList(const TypeInfo& type, void* list, const Json& json) {
    if (!json.is_array() && !json.is_null()) Fail("an array", json);
    type.clear(list);
    for (std::size_t i = 0; i < json.size(); ++i) {
      Within(fmt::format("[{}]", i), [&] {
        if (!type.add(list, i, [&](void* item) { Read(type.element(), item, json[i]); })) {
          throw JsonError("too many elements");
        }
      });
    }
  }

  void ReadMap(const TypeInfo& type, void* map, const Json& json) {
    if (!json.is_object() && !json.is_null()) Fail("an object", json);
    type.clear(map);
    for (const auto& entry : json.items()) {
      bool atKey = true;
      const auto fill = [&](void* part) {
        if (std::exchange(atKey, false)) return Read(type.key(), part, Json(entry.key()));
        Read(type.element(), part, entry.value());
      };
      Within(entry.key(), [&] { type.add(map, 0, fill); });
    }
  }

  static const MemberInfo* FindMember(const RecordInfo& info, std::string_view name) {
    const MemberInfo* found = nullptr;
    for (const MemberInfo& member : info.members) {
      if (member.jsonName == name) return &member;
      if (!found && EqualsIgnoreCase(member.jsonName, name)) found = &member;
    }
    return found;
  }

  void ReadRecord(const RecordInfo& info, void* record, const Json& json) {
    if (!json.is_object() && !json.is_null()) Fail("an object", json);
    for (const auto& entry : json.items()) {
      Within(entry.key(), [&] {
        const MemberInfo* member = FindMember(info, entry.key());
        if (!member && unknown_ == UnknownMembers::Reject) throw JsonError("unknown member");
        if (member && member->locate) Read(member->type(), member->locate(record), entry.value());
      });
    }
  }

  UnknownMembers unknown_;
  std::string path_;
};

}  // namespace

void WriteJson(const TypeInfo& type, const void* value, Json& json) {
  json = Write(type, value);
}

std::string WriteJsonText(const TypeInfo& type, const void* value, bool indented) {
  return JsonText(Write(type, value), indented);
}

void ReadJson(const TypeInfo& type, void* value, const Json& json, UnknownMembers unknown) {
  Reader reader(unknown);
  try {
    reader.Read(type, value, json);
  } catch (const std::exception& error) {
    const std::string& path = reader.path();
    throw JsonError(path.empty() ? error.what() : fmt::format("{}: {}", path, error.what()));
  }
}

void ReadJsonText(const TypeInfo& type, void* value, std::string_view text,
                  UnknownMembers unknown) {
  ReadJson(type, value, ParseJson(text), unknown);
}

}  // namespace Jorvane::reflection
