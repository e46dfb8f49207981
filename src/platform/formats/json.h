#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Jorvane {

// A JSON value that keeps the order of its members. A source file that looks inside one includes
// <nlohmann/json.hpp>; to read and write records, record.h is enough.
using Json = nlohmann::ordered_json;

// A text is not JSON, or not the JSON of the type asked for. The message names the member.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws `JsonError`, also for absurdly deep nesting. A byte-order mark and comments are skipped.
Json ParseJson(std::string_view text);

// One line unless `indented`. Bytes that are not UTF-8 become U+FFFD.
std::string JsonText(const Json& json, bool indented = false);

}  // namespace Jorvane
