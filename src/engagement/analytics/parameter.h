#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/event_parameters.h"

namespace Jorvane {

// One parameter of an analytics event. Numbers are widened to 64 bits.
struct JV_Parameter {
  JV_Parameter(std::string name, std::string text)
      : parameterName(std::move(name)), parameterValue(std::move(text)) {}
  JV_Parameter(std::string name, std::integral auto number)
      : parameterName(std::move(name)), parameterValue(static_cast<std::int64_t>(number)) {}
  JV_Parameter(std::string name, double number)
      : parameterName(std::move(name)), parameterValue(number) {}

  std::string ValueText() const;

  std::string parameterName;
  sdk::EventValue parameterValue;
};

using JV_Parameters = std::vector<JV_Parameter>;

// Throws `std::invalid_argument` when two parameters have one name.
void RequireDistinctNames(const JV_Parameters& parameters);
sdk::EventParameters ToEventParameters(const JV_Parameters& parameters);

namespace Common {

// "[mode, 0], [app, Hearts]".
std::string ParametersToString(const JV_Parameters& parameters);

}  // namespace Common
}  // namespace Jorvane
