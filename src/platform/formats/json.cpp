#include "platform/formats/json.h"

#include <nlohmann/json.hpp>

namespace Jorvane {

Json ParseJson(std::string_view text) {
  // Copying and printing a value recurse, so its depth must not be the sender's to choose.
  constexpr int kMaxDepth = 64;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw JsonError("The JSON is nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string JsonText(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace Jorvane
