/*
 * Turns the parameters of an event into the forms that the SDK controllers send and log, and can
 * reject a list that names a parameter twice.
 */
#include "engagement/analytics/parameter.h"

#include <set>
#include <stdexcept>

#include "core/common/texts.h"
#include "platform/formats/composite_format.h"

namespace Jorvane {

std::string JV_Parameter::ValueText() const {
  return std::visit([](const auto& value) { return FormatArgument(value).ToString(); },
                    parameterValue);
}

// Names are compared exactly, so "mode" and "Mode" are distinct. An empty list passes.
void RequireDistinctNames(const JV_Parameters& parameters) {
  std::set<std::string> names;
  for (const JV_Parameter& parameter : parameters) {
    if (!names.insert(parameter.parameterName).second) {
      throw std::invalid_argument("The parameter " + parameter.parameterName + " is given twice");
    }
  }
}

// Keeps the order and the type of each value, where ValueText makes text of it.
sdk::EventParameters ToEventParameters(const JV_Parameters& parameters) {
  sdk::EventParameters converted;
  for (const auto& [name, value] : parameters) converted.emplace_back(name, value);
  return converted;
}

std::string Common::ParametersToString(const JV_Parameters& parameters) {
  std::vector<std::string> texts;
  for (const JV_Parameter& parameter : parameters) {
    texts.push_back(fmt::format("[{}, {}]", parameter.parameterName, parameter.ValueText()));
  }
  return ListToString(texts);
}

}  // namespace Jorvane
