#include <algorithm>
#include <utility>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf/graph.h"

namespace Jorvane::nrbf {
namespace {

using reflection::MemberInfo;
using reflection::RecordInfo;
using reflection::Shape;
using reflection::Store;
using reflection::TypeInfo;

// "Some.Space.Outer+Name`1[[Argument]]" is "Name".
std::string_view ShortName(std::string_view name) {
  name = name.substr(0, name.find('`'));
  return name.substr(name.find_last_of(".+") + 1);
}

// Fills typed values from a graph. The types lead: what they do not ask for is never looked at.
class Binder {
 public:
  Binder(const Graph& graph, std::size_t streamSize) : graph_(graph), budget_(streamSize) {}

  void Bind(const TypeInfo& type, void* target, const Value& value, int depth) {
    Budget::CheckDepth(depth);
    budget_.Spend(1);
    if (std::holds_alternative<std::nullptr_t>(value)) return BindNull(type, target);
    switch (type.shape) {
      case Shape::Bool:
        return Store(target, As<bool>(value));
      case Shape::Int32:
        return Store(target, AsInt32(value));
      case Shape::Int64:
        return Store(target, As<std::int64_t>(value));
      case Shape::Float:
        return Store(target, static_cast<float>(As<double>(value)));
      case Shape::Double:
        return Store(target, As<double>(value));
      case Shape::DateTime:
        return Store(target, As<DateTime>(value));
      case Shape::Text:
        *static_cast<std::string*>(target) = Charged(Resolve(value, Object::Kind::Text).text);
        return;
      case Shape::Enum:
        return Store(target, AsInt32(MemberOf(value, kEnumValue)));
      case Shape::AnyEnum:
        *static_cast<AnyEnum*>(target) = {std::string(ClassOf(value)),
                                          AsInt32(MemberOf(value, kEnumValue))};
        return;
      case Shape::Optional:
      case Shape::Converted:
        type.add(target, 0, [&](void* held) { Bind(type.element(), held, value, depth + 1); });
        return;
      case Shape::List:
      case Shape::Array:
        return BindList(type, target, value, depth);
      case Shape::Record:
        return BindRecord(type.record(), target, value, depth);
      case Shape::Null:
      case Shape::Link:
      case Shape::Json:
      case Shape::Map:
        return;
    }
  }

 private:
  template <typename T>
  static T As(const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw NrbfError("A value has another type than its member");
  }

  static std::int32_t AsInt32(const Value& value) {
    const auto number = As<std::int64_t>(value);
    if (!std::in_range<std::int32_t>(number)) throw NrbfError("A number is out of range");
    return static_cast<std::int32_t>(number);
  }

  static void BindNull(const TypeInfo& type, void* target) {
    if (type.shape == Shape::Text) static_cast<std::string*>(target)->clear();
    if (type.clear && type.shape != Shape::Link) type.clear(target);
  }

  std::string_view Charged(std::string_view text) {
    budget_.Spend(text.size() / 16);
    return text;
  }

  const Object& Resolve(const Value& value, Object::Kind kind) const {
    const auto found = graph_.objects.find(As<ObjectId>(value));
    if (found == graph_.objects.end()) throw NrbfError("A reference leads nowhere");
    if (found->second.kind != kind) throw NrbfError("An object has another type than its member");
    return found->second;
  }

  std::string_view ClassOf(const Value& value) {
    return ShortName(Charged(Resolve(value, Object::Kind::Instance).layout->name));
  }

  const Value* FindMember(const Value& value, std::string_view name) {
    const Object& object = Resolve(value, Object::Kind::Instance);
    const std::vector<std::string_view>& names = object.layout->memberNames;
    budget_.Spend(names.size() / 16);
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? nullptr : &object.values[found - names.begin()];
  }

  const Value& MemberOf(const Value& value, std::string_view name) {
    if (const Value* member = FindMember(value, name)) return *member;
    throw NrbfError(fmt::format("An object lacks its member {}", name));
  }

  // A list is an array with room to spare, and the number of elements in use.
  std::span<const Value> ElementsOf(const Value& value, Shape shape) {
    if (shape == Shape::Array) return Resolve(value, Object::Kind::Array).values;
    const std::span<const Value> items = ElementsOf(MemberOf(value, kListItems), Shape::Array);
    const std::int32_t size = AsInt32(MemberOf(value, kListSize));
    if (size < 0 || size > std::ssize(items)) throw NrbfError("A list is longer than its array");
    return items.first(size);
  }

  void BindList(const TypeInfo& type, void* list, const Value& value, int depth) {
    type.clear(list);
    std::size_t index = 0;
    for (const Value& element : ElementsOf(value, type.shape)) {
      const auto fill = [&](void* item) { Bind(type.element(), item, element, depth + 1); };
      if (!type.add(list, index++, fill)) throw NrbfError("An array has too many elements");
    }
  }

  void BindRecord(const RecordInfo& info, void* record, const Value& value, int depth) {
    if (ClassOf(value) != ShortName(info.name)) {
      throw NrbfError(fmt::format("An object is not a {}", info.name));
    }
    for (const MemberInfo& member : info.members) {
      if (!member.locate) continue;
      if (const Value* stored = FindMember(value, member.binaryName)) {
        Bind(member.type(), member.locate(record), *stored, depth + 1);
      } else if (member.type().shape == Shape::Optional) {
        member.type().clear(member.locate(record));
      }
    }
  }

  const Graph& graph_;
  Budget budget_;
};

}  // namespace
}  // namespace Jorvane::nrbf

bool Jorvane::reflection::ReadNrbf(const TypeInfo& type, void* record, std::string_view bytes) {
  const nrbf::Graph graph = nrbf::ParseGraph(bytes);
  if (graph.root == nrbf::ObjectId{0} && graph.objects.empty()) return false;
  nrbf::Binder(graph, bytes.size()).Bind(type, record, graph.root, 0);
  return true;
}
