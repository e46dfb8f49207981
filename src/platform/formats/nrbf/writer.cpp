#include <deque>
#include <map>
#include <vector>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf/wire.h"

namespace Jorvane::nrbf {
namespace {

using reflection::Load;
using reflection::MemberInfo;
using reflection::RecordInfo;
using reflection::Shape;
using reflection::TypeInfo;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kLibrary =
    "Jorvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <typename... Numbers>
std::string Bytes(Numbers... numbers) {
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

std::string Text(std::string_view text) {
  std::string bytes;
  std::size_t length = text.size();
  for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
  return bytes.append(1, static_cast<char>(length)).append(text);
}

// A type as the stream declares it.
struct StreamType {
  static StreamType Primitive(PrimitiveType primitive, std::string name) {
    return {BinaryType::Primitive, std::move(name), primitive};
  }

  bool IsSystem() const { return binary != BinaryType::Class; }

  std::string AsGenericArgument() const {
    return fmt::format("`1[[{}, {}]]", name, IsSystem() ? kSystemLibrary : kLibrary);
  }

  StreamType Array() const {
    if (binary == BinaryType::Primitive)
      return {BinaryType::PrimitiveArray, name + "[]", primitive};
    if (binary == BinaryType::String) return {BinaryType::StringArray, name + "[]"};
    return {IsSystem() ? BinaryType::SystemClass : BinaryType::Class, name + "[]"};
  }

  // What follows the binary type in a declaration.
  std::string Detail() const {
    if (primitive != PrimitiveType::None) return Bytes(primitive);
    if (binary == BinaryType::SystemClass) return Text(name);
    return binary == BinaryType::Class ? Text(name) + Bytes(kLibraryId) : "";
  }

  BinaryType binary;
  std::string name;
  PrimitiveType primitive = PrimitiveType::None;
};

const StreamType kInt32 = StreamType::Primitive(PrimitiveType::Int32, "System.Int32");

struct DeclaredMember {
  std::string_view name;
  StreamType type;
};

// A class record without its object id.
std::string Declare(const StreamType& type, const std::vector<DeclaredMember>& members) {
  std::string bytes = Bytes(type.IsSystem() ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes);
  bytes += Text(type.name) + Bytes(static_cast<std::int32_t>(members.size()));
  for (const DeclaredMember& member : members) bytes += Text(member.name);
  for (const DeclaredMember& member : members) bytes += Bytes(member.type.binary);
  for (const DeclaredMember& member : members) bytes += member.type.Detail();
  return type.IsSystem() ? bytes : bytes + Bytes(kLibraryId);
}

// A record of the stream, or a bare value. A class is declared in full only where it first occurs,
// which is not known until everything has its place, so an instance carries its declaration along.
struct Item {
  std::string bytes;
  std::vector<Item> values;
  std::string declaration;
  std::int32_t id = 0;
};

class Writer {
 public:
  explicit Writer(const RecordInfo& root)
      : namespace_(root.name.substr(0, root.name.find_last_of('.') + 1)) {}

  std::string Write(const TypeInfo& type, const void* root) && {
    Encode(type, root);
    stream_ = Bytes(RecordType::StreamHeader, kRootId, -1, 1, 0);
    stream_ += Bytes(RecordType::Library, kLibraryId) + Text(kLibrary);
    for (const Item& object : objects_) Emit(object);
    return stream_ + Bytes(RecordType::MessageEnd);
  }

 private:
  struct OpenRecord {
    const RecordInfo* info;
    const void* address;
    std::int32_t id;
  };

  StreamType OwnClass(std::string_view name) const {
    return {BinaryType::Class, namespace_ + std::string(name)};
  }

  StreamType TypeOf(const RecordInfo& info) const {
    StreamType type = OwnClass(info.name);
    if (info.nameIsQualified) type.name = info.name;
    if (info.genericArgument) type.name += TypeOf(info.genericArgument()).AsGenericArgument();
    return type;
  }

  StreamType TypeOf(const TypeInfo& type) const {
    switch (type.shape) {
      case Shape::Bool:
        return StreamType::Primitive(PrimitiveType::Boolean, "System.Boolean");
      case Shape::Int32:
        return kInt32;
      case Shape::Int64:
        return StreamType::Primitive(PrimitiveType::Int64, "System.Int64");
      case Shape::Float:
        return StreamType::Primitive(PrimitiveType::Single, "System.Single");
      case Shape::Double:
        return StreamType::Primitive(PrimitiveType::Double, "System.Double");
      case Shape::DateTime:
        return StreamType::Primitive(PrimitiveType::DateTime, "System.DateTime");
      case Shape::Text:
        return {BinaryType::String, "System.String"};
      case Shape::Null:
        return {BinaryType::Object, "System.Object"};
      case Shape::AnyEnum:
        return {BinaryType::SystemClass, "System.Enum"};
      case Shape::Record:
        return TypeOf(type.record());
      case Shape::Link:
      case Shape::Converted:
        return TypeOf(type.element());
      case Shape::Optional: {
        StreamType held = TypeOf(type.element());
        if (held.binary != BinaryType::Primitive && type.element().shape != Shape::Enum)
          return held;
        return {BinaryType::SystemClass, "System.Nullable" + held.AsGenericArgument()};
      }
      case Shape::List:
        return {BinaryType::SystemClass,
                "System.Collections.Generic.List" + TypeOf(type.element()).AsGenericArgument()};
      case Shape::Array:
        return TypeOf(type.element()).Array();
      case Shape::Enum:
        if (type.enumeration) return OwnClass(type.enumeration().typeName);
        break;
      case Shape::Json:
      case Shape::Map:
        break;
    }
    throw NrbfError("Maps, JSON values and enums without names have no binary form");
  }

  std::int32_t NewId() { return objects_.empty() ? kRootId : ++lastId_; }

  // An object stands at the top level of the stream, and its holder refers to it.
  Item& NewObject() { return objects_.emplace_back(Item{.id = NewId()}); }
  static Item ReferenceTo(std::int32_t id) { return {Bytes(RecordType::Reference, id)}; }

  Item Encode(const TypeInfo& type, const void* value) {
    switch (type.shape) {
      case Shape::Bool:
        return {Bytes(Load<bool>(value))};
      case Shape::Int32:
      case Shape::Float:
        return {Bytes(Load<std::int32_t>(value))};
      case Shape::Int64:
      case Shape::Double:
        return {Bytes(Load<std::int64_t>(value))};
      case Shape::DateTime: {
        const auto [ticks, kind] = Load<DateTime>(value);
        return {Bytes(ticks.count() | static_cast<std::uint64_t>(kind) << kDateTimeKindShift)};
      }
      case Shape::Text:
        return {Bytes(RecordType::String, NewId()) + Text(*static_cast<const std::string*>(value))};
      case Shape::Enum:
        return EncodeEnum(TypeOf(type), Load<std::int32_t>(value));
      case Shape::AnyEnum: {
        const auto& [typeName, number] = *static_cast<const AnyEnum*>(value);
        return EncodeEnum(OwnClass(typeName), number);
      }
      case Shape::Optional:
      case Shape::Link:
      case Shape::Converted:
        return EncodeHeld(type, value);
      case Shape::List:
        return EncodeList(type, value);
      case Shape::Array:
        return ReferenceTo(EncodeArray(type, value).id);
      case Shape::Record:
        return EncodeRecord(type.record(), value);
      default:
        return {Bytes(RecordType::Null)};
    }
  }

  // An enum stands in its holder, under a negative id as every value type does.
  Item EncodeEnum(const StreamType& type, std::int32_t number) {
    return {Bytes(number), {}, Declare(type, {{kEnumValue, kInt32}}), -NewId()};
  }

  Item EncodeHeld(const TypeInfo& type, const void* holder) {
    Item item{Bytes(RecordType::Null)};
    type.visit(holder, [&](const void* held) {
      item = Encode(type.element(), held);
      const StreamType heldType = TypeOf(type.element());
      if (type.shape != Shape::Converted && heldType.binary == BinaryType::Primitive) {
        item.bytes.insert(0, Bytes(RecordType::PrimitiveTyped, heldType.primitive));
      }
    });
    return item;
  }

  const Item& EncodeArray(const TypeInfo& type, const void* elements) {
    Item& array = NewObject();
    type.visit(elements, [&](const void* element) {
      array.values.push_back(Encode(type.element(), element));
    });

    const StreamType element = TypeOf(type.element());
    const auto size = static_cast<std::int32_t>(array.values.size());
    if (element.binary == BinaryType::Primitive) {
      array.bytes = Bytes(RecordType::ArraySinglePrimitive, array.id, size, element.primitive);
    } else if (element.binary == BinaryType::String) {
      array.bytes = Bytes(RecordType::ArraySingleString, array.id, size);
    } else {
      array.bytes = Bytes(RecordType::Array, array.id, ArrayType::Single, 1, size, element.binary) +
                    element.Detail();
    }
    return array;
  }

  Item EncodeList(const TypeInfo& type, const void* elements) {
    Item& list = NewObject();
    list.declaration = Declare(TypeOf(type), {{kListItems, TypeOf(type.element()).Array()},
                                              {kListSize, kInt32},
                                              {kListVersion, kInt32}});
    const Item& array = EncodeArray(type, elements);
    list.bytes =
        ReferenceTo(array.id).bytes + Bytes(static_cast<std::int32_t>(array.values.size()), 0);
    return ReferenceTo(list.id);
  }

  const std::string& DeclarationOf(const RecordInfo& info) {
    std::string& declaration = declarations_[&info];
    if (declaration.empty()) {
      std::vector<DeclaredMember> members;
      for (const MemberInfo& member : info.members) {
        members.push_back({member.binaryName, TypeOf(member.type())});
      }
      declaration = Declare(TypeOf(info), members);
    }
    return declaration;
  }

  Item EncodeRecord(const RecordInfo& info, const void* record) {
    for (const OpenRecord& owner : open_) {
      if (owner.info == &info && owner.address == record) return ReferenceTo(owner.id);
    }
    Item& instance = NewObject();
    instance.declaration = DeclarationOf(info);
    open_.push_back({&info, record, instance.id});
    for (const MemberInfo& member : info.members) {
      member.visit(record, [&](const void* value) {
        instance.values.push_back(Encode(member.type(), value));
      });
    }
    open_.pop_back();
    return ReferenceTo(instance.id);
  }

  void Emit(const Item& item) {
    if (const std::string_view declaration = item.declaration; !declaration.empty()) {
      const auto [first, isFirst] = firstInstances_.emplace(declaration, item.id);
      if (isFirst) {
        stream_.append(Bytes(declaration[0], item.id)).append(declaration.substr(1));
      } else {
        stream_ += Bytes(RecordType::ClassWithId, item.id, first->second);
      }
    }
    stream_ += item.bytes;
    for (const Item& value : item.values) Emit(value);
  }

  std::string namespace_;
  std::int32_t lastId_ = kLibraryId;
  std::deque<Item> objects_;
  std::vector<OpenRecord> open_;  // the record being encoded, and those that hold it
  std::map<const RecordInfo*, std::string> declarations_;
  std::map<std::string_view, std::int32_t> firstInstances_;
  std::string stream_;
};

}  // namespace
}  // namespace Jorvane::nrbf

std::string Jorvane::reflection::WriteNrbf(const TypeInfo& type, const void* record) {
  if (type.shape != Shape::Record) throw NrbfError("The root of a stream must be a record");
  return nrbf::Writer(type.record()).Write(type, record);
}
