#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/date_time.h"
#include "platform/formats/nrbf/wire.h"

// A stream taken apart but not yet interpreted. Its texts point into the stream's bytes.

namespace Jorvane::nrbf {

enum class ObjectId : std::int32_t {};

using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, DateTime, ObjectId>;

struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<PrimitiveType> memberTypes;
};

struct Object {
  enum class Kind { Text, Array, Instance };

  Kind kind;
  std::string_view text;
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // the elements or the members
};

struct Graph {
  ObjectId root;
  std::map<ObjectId, Object> objects;
};

// Keeps the work in proportion to the stream's length. A few bytes can claim billions of nulls, or
// refer to one large object over and over.
class Budget {
 public:
  explicit Budget(std::size_t streamSize) : left_(4096 + 16 * streamSize) {}

  // These throw `NrbfError` at the limit.
  void Spend(std::size_t amount);
  static void CheckDepth(int depth);

 private:
  std::size_t left_;
};

// Throws `NrbfError`.
Graph ParseGraph(std::string_view bytes);

}  // namespace Jorvane::nrbf
