#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/date_time.h"
#include "platform/formats/enum.h"

// Composite format strings: "{index[,alignment][:format]}", with "{{" and "}}" for braces. They are
// what translations are written in. The result is the same in every locale.

namespace Jorvane {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `format` is "Dn", "Fn", "Nn" (grouped), "Pn", "Xn", a picture made of "0", "#", "," and "." such
// as "000.00", or empty for the shortest exact text. Halves round away from zero.
std::string FormatNumber(double number, std::string_view format = "");

// One value to insert. A bool reads "True" or "False" and an enum reads as its name. Dates and
// lengths of time take the patterns of date_time_text.h.
class FormatArgument {
 public:
  FormatArgument(const char* text) : value_(text) {}
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  FormatArgument(std::string text) : value_(std::move(text)) {}
  FormatArgument(bool flag) : value_(flag ? "True" : "False") {}
  FormatArgument(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number);
  FormatArgument(double number) : value_(number) {}
  FormatArgument(NamedEnum auto value) : value_(EnumName(value)) {}
  FormatArgument(DateTime time) : value_(time) {}
  template <typename Rep, typename Period>
  FormatArgument(std::chrono::duration<Rep, Period> span)
      : value_(std::chrono::round<TimeSpan>(span)) {}

  std::string ToString(std::string_view format = "") const;

 private:
  std::variant<std::string, std::int64_t, double, DateTime, TimeSpan> value_;
};

// Throws `FormatError` for a stray brace or an index that has no argument.
std::string CompositeFormatList(std::string_view format, std::span<const FormatArgument> arguments);
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string CompositeFormat(std::string_view format, const Arguments&... arguments) {
  return CompositeFormatList(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

}  // namespace Jorvane
