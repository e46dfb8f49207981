#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Jorvane::sdk {

// The parameters of an analytics event, in order.
using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace Jorvane::sdk
