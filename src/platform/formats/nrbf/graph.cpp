#include "platform/formats/nrbf/graph.h"

#include <algorithm>

#include "platform/formats/nrbf.h"

namespace Jorvane::nrbf {
namespace {

constexpr int kMaxDepth = 64;
constexpr DateTime kEndOfTime = DateTime::Of(10000, 1, 1);

void Require(bool condition, const char* problem) {
  if (!condition) throw NrbfError(problem);
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : rest_(bytes), budget_(bytes.size()) {}

  Graph Parse() && {
    Require(Read<RecordType>() == RecordType::StreamHeader, "The stream has no header");
    graph_.root = Read<ObjectId>();
    Read<std::int32_t>();  // the id of the call headers
    Require(Read<std::int32_t>() == 1 && Read<std::int32_t>() == 0, "Unknown stream version");
    for (RecordType type{}; (type = NextRecord()) != RecordType::MessageEnd;) ReadValue(type, 0);
    return std::move(graph_);
  }

 private:
  std::string_view Take(std::size_t count) {
    Require(count <= rest_.size(), "The stream is cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <typename T>
  T Read() {
    return reflection::Load<T>(Take(sizeof(T)).data());
  }

  std::size_t ReadCount() {
    const auto count = Read<std::int32_t>();
    Require(count >= 0, "A count is negative");
    return count;
  }

  // The length comes first, seven bits to a byte.
  std::string_view ReadText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint64_t byte = Read<std::uint8_t>();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return Take(length);
    }
    throw NrbfError("The length of a text never ends");
  }

  DateTime ReadDateTime() {
    const auto bits = Read<std::uint64_t>();
    const DateTime time{TimeSpan(bits & ((1ULL << kDateTimeKindShift) - 1)),
                        DateTimeKind(std::min<std::uint64_t>(bits >> kDateTimeKindShift, 2))};
    Require(time < kEndOfTime, "A date is out of range");
    return time;
  }

  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
        return Read<std::uint8_t>() != 0;
      case PrimitiveType::Byte:
        return std::int64_t{Read<std::uint8_t>()};
      case PrimitiveType::SByte:
        return std::int64_t{Read<std::int8_t>()};
      case PrimitiveType::Int16:
        return std::int64_t{Read<std::int16_t>()};
      case PrimitiveType::UInt16:
        return std::int64_t{Read<std::uint16_t>()};
      case PrimitiveType::Int32:
        return std::int64_t{Read<std::int32_t>()};
      case PrimitiveType::UInt32:
        return std::int64_t{Read<std::uint32_t>()};
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
        return Read<std::int64_t>();
      case PrimitiveType::Single:
        return double{Read<float>()};
      case PrimitiveType::Double:
        return Read<double>();
      case PrimitiveType::DateTime:
        return ReadDateTime();
      // No record of ours holds these two, so they are only stepped over.
      case PrimitiveType::Char:
        Take(std::max(std::countl_one(Read<std::uint8_t>()), 1) - 1);
        return nullptr;
      case PrimitiveType::Decimal:
        ReadText();
        return nullptr;
      case PrimitiveType::None:
        break;
    }
    throw NrbfError("Unknown primitive type");
  }

  // Reads what follows a binary type. All that matters is whether values are bare primitives.
  PrimitiveType ReadTypeDetail(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "Unknown member type");
    if (type == BinaryType::Primitive) return Read<PrimitiveType>();
    if (type == BinaryType::PrimitiveArray) Read<PrimitiveType>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadText();
    if (type == BinaryType::Class) Read<std::int32_t>();  // the library
    return PrimitiveType::None;
  }

  RecordType NextRecord() {
    RecordType type{};
    while ((type = Read<RecordType>()) == RecordType::Library) {
      Read<std::int32_t>();
      ReadText();
    }
    return type;
  }

  Object& Define(ObjectId id, Object object) {
    const auto [place, isNew] = graph_.objects.emplace(id, std::move(object));
    Require(isNew, "Two objects have one id");
    return place->second;
  }

  std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
    if (type == RecordType::ClassWithId) {
      const auto earlier = graph_.objects.find(Read<ObjectId>());
      Require(earlier != graph_.objects.end() && earlier->second.layout, "Unknown class");
      return earlier->second.layout;
    }
    auto layout = std::make_shared<ClassLayout>(ClassLayout{ReadText()});
    const std::size_t count = ReadCount();
    while (layout->memberNames.size() < count) layout->memberNames.push_back(ReadText());
    for (const char memberType : Take(count)) {
      layout->memberTypes.push_back(ReadTypeDetail(static_cast<BinaryType>(memberType)));
    }
    if (type == RecordType::ClassWithMembersAndTypes) Read<std::int32_t>();  // the library
    return layout;
  }

  template <typename TypeAt>
  void ReadValues(Object& object, std::size_t count, TypeAt typeAt, int depth) {
    budget_.Spend(count);
    std::vector<Value>& values = object.values;
    while (values.size() < count) {
      if (const PrimitiveType type = typeAt(values.size()); type != PrimitiveType::None) {
        values.push_back(ReadPrimitive(type));
        continue;
      }
      const RecordType type = NextRecord();
      if (type == RecordType::NullMultiple256 || type == RecordType::NullMultiple) {
        const std::size_t nulls =
            type == RecordType::NullMultiple ? ReadCount() : Read<std::uint8_t>();
        Require(nulls <= count - values.size(), "A run of nulls is too long");
        values.resize(values.size() + nulls);
      } else {
        values.push_back(ReadValue(type, depth + 1));
      }
    }
  }

  ObjectId ReadInstance(RecordType type, int depth) {
    const auto id = Read<ObjectId>();
    Object& object = Define(id, {.kind = Object::Kind::Instance, .layout = ReadLayout(type)});
    const std::vector<PrimitiveType>& types = object.layout->memberTypes;
    ReadValues(object, types.size(), [&](std::size_t index) { return types[index]; }, depth);
    return id;
  }

  ObjectId ReadArray(RecordType type, int depth) {
    const auto id = Read<ObjectId>();
    if (type == RecordType::Array) {
      Require(Read<ArrayType>() <= ArrayType::Jagged && ReadCount() == 1,
              "An array has several dimensions or a lower bound");
    }
    const std::size_t count = ReadCount();
    PrimitiveType element = PrimitiveType::None;
    if (type == RecordType::Array) element = ReadTypeDetail(Read<BinaryType>());
    if (type == RecordType::ArraySinglePrimitive) element = Read<PrimitiveType>();
    ReadValues(Define(id, {Object::Kind::Array}), count, [&](auto) { return element; }, depth);
    return id;
  }

  Value ReadValue(RecordType type, int depth) {
    Budget::CheckDepth(depth);
    switch (type) {
      case RecordType::Null:
        return nullptr;
      case RecordType::PrimitiveTyped:
        return ReadPrimitive(Read<PrimitiveType>());
      case RecordType::Reference:
        return Read<ObjectId>();
      case RecordType::String: {
        const auto id = Read<ObjectId>();
        Define(id, {Object::Kind::Text, ReadText()});
        return id;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadInstance(type, depth);
      case RecordType::Array:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return ReadArray(type, depth);
      default:
        throw NrbfError(fmt::format("Unexpected record of type {}", static_cast<int>(type)));
    }
  }

  std::string_view rest_;
  Budget budget_;
  Graph graph_;
};

}  // namespace

void Budget::Spend(std::size_t amount) {
  Require(amount <= left_, "The stream claims more than its length can hold");
  left_ -= amount;
}

void Budget::CheckDepth(int depth) {
  Require(depth <= kMaxDepth, "The stream is nested too deeply");
}

Graph ParseGraph(std::string_view bytes) {
  return Parser(bytes).Parse();
}

}  // namespace Jorvane::nrbf
