/*
 * Builds text from a format string and a list of typed values. `CompositeFormatList` walks the
 * string, copies literal characters and hands what stands between two braces to `FormatItem`,
 * which picks the argument, has it turned into text and pads the result. The type held by the
 * argument decides which formatter reads the part after the colon. Numbers take either a letter
 * with a precision or a picture, and rounding to a set number of decimals happens in `Digits`. The
 * functions keep no state between calls.
 */
#include "platform/formats/composite_format.h"

#include <algorithm>
#include <cmath>

#include "platform/formats/date_time_text.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

// Format strings come from remote config too, and must not be able to ask for gigabytes.
constexpr int kMaxAlignment = 1000;
constexpr int kMaxPrecision = 99;

// `leastDecimals` must not exceed `mostDecimals`, or the `resize` in `Digits` would lengthen the
// text with null characters.
struct NumberStyle {
  std::size_t leastWhole = 1;
  std::size_t leastDecimals = 0;
  std::size_t mostDecimals = 0;
  bool grouped = false;
};

std::string Digits(double number, NumberStyle style) {
  const double scale = std::pow(10.0, std::min<double>(style.mostDecimals, 15));
  double magnitude = std::abs(number);
  // Rounds here because formatting alone would send an exact half to the even digit: 0.125 with
  // two decimals becomes 12.5, then 13, then 0.13, not 0.12. From 1e15 up a double has hardly any
  // fraction left, and scaling could disturb its digits.
  if (magnitude * scale < 1e15) magnitude = std::round(magnitude * scale) / scale;

  const auto parts = Split(fmt::format("{:.{}f}", magnitude, style.mostDecimals), '.');
  // A lone "0" is dropped before padding, so the picture "#.0" (`leastWhole` 0) shows 0.5 as ".5",
  // while `leastWhole` 1 gives "0.5".
  std::string whole = fmt::format("{:0>{}}", parts[0] == "0" ? "" : parts[0], style.leastWhole);
  // Works from the right, so earlier commas do not shift later positions: "1234567" gets one at 4,
  // then at 1. The index is signed so that it can pass below zero and end the loop.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");

  std::string decimals = parts.size() > 1 ? parts[1] : "";
  // If the decimals are all zeros, `npos + 1` wraps to 0 and `leastDecimals` alone decides the
  // length.
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.leastDecimals));
  // The sign depends on the rounded value, so -0.001 with two decimals reads "0.00" and not
  // "-0.00".
  return (number < 0 && magnitude > 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") +
         decimals;
}

std::string FormatByPicture(double number, std::string_view picture) {
  const std::size_t first = picture.find_first_of("0#.");
  const std::size_t end = picture.find_last_of("0#") + 1;
  // With no "0" or "#", `end` has wrapped to 0, and the picture is returned as plain text.
  if (first >= end) return std::string(picture);
  if (picture.find('%') != std::string_view::npos) number *= 100;

  const auto parts = Split(picture.substr(first, end - first), '.');
  const std::string decimals = parts.size() > 1 ? parts[1] : "";
  // For "#,##0.0#" this gives one whole digit at least, one to two decimals, and grouping, so
  // 1234.5 reads "1,234.5".
  const NumberStyle style{static_cast<std::size_t>(std::ranges::count(parts[0], '0')),
                          decimals.find_last_of('0') + 1, decimals.size(),
                          parts[0].find(',') != std::string::npos};
  return fmt::format("{}{}{}", picture.substr(0, first), Digits(number, style),
                     picture.substr(end));
}

struct StandardFormat {
  char letter;
  std::optional<std::size_t> precision;
};

// A letter and up to two digits; anything else is a picture.
std::optional<StandardFormat> AsStandardFormat(std::string_view format) {
  if (format.empty()) return StandardFormat{'G'};
  const char letter = ToUpper(format)[0];
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  if (format.size() == 1) return StandardFormat{letter};
  const std::optional<int> precision = ParseInt(format.substr(1));
  if (!precision || *precision < 0 || *precision > kMaxPrecision) return std::nullopt;
  return StandardFormat{letter, *precision};
}

// Pictures and letters other than G, D and X go on to `FormatNumber` as a double, which is exact
// up to 2^53. D and X must be settled here, because `FormatNumber` sends those two back.
std::string FormatInteger(std::int64_t number, std::string_view format) {
  const auto [letter, precision] = AsStandardFormat(format).value_or(StandardFormat{});
  const std::size_t width = precision.value_or(1);
  // The width given to fmt includes the minus sign, so it grows by one for negatives: -5 as "D3"
  // reads "-005".
  if (letter == 'G' || letter == 'D') return fmt::format("{:0{}}", number, width + (number < 0));
  if (letter != 'X') return FormatNumber(static_cast<double>(number), format);
  const std::string digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), width);
  return format[0] == 'X' ? ToUpper(digits) : digits;
}

std::string Align(std::string text, int alignment) {
  // Counts UTF-8 characters by passing over continuation bytes (10xxxxxx), so "é" counts as one
  // letter. Text wider than the alignment is kept whole.
  const auto letters = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
  const std::string padding(std::max<std::ptrdiff_t>(std::abs(alignment) - letters, 0), ' ');
  return alignment < 0 ? text + padding : padding + text;
}

// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  const std::size_t colon = item.find(':');
  // Splitting before the first colon keeps the commas of a picture out of it: "0,8:#,##0" has the
  // alignment 8 and the format "#,##0".
  const auto head = Split(item.substr(0, colon), ',');
  const int index = ParseInt(head[0]).value_or(-1);
  const std::optional<int> alignment = head.size() > 1 ? ParseInt(head[1]) : 0;
  if (index < 0 || head.size() > 2 || !alignment || *alignment < -kMaxAlignment ||
      *alignment > kMaxAlignment) {
    throw FormatError(fmt::format("The format item {{{}}} is malformed", item));
  }
  if (index >= std::ssize(arguments)) {
    throw FormatError(fmt::format("The format item {{{}}} has no argument", item));
  }
  const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
  return Align(arguments[index].ToString(format), *alignment);
}

}  // namespace

std::string FormatNumber(double number, std::string_view format) {
  // NaN and the infinities are answered first, whatever the format, since neither a picture nor an
  // integer can hold them.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  const std::optional<StandardFormat> standard = AsStandardFormat(format);
  if (!standard) return FormatByPicture(number, format);

  const std::size_t decimals = standard->precision.value_or(2);
  switch (standard->letter) {
    case 'G':
    case 'R':
      return fmt::to_string(number);
    case 'F':
    case 'N':
      return Digits(number, {1, decimals, decimals, standard->letter == 'N'});
    case 'P':
      return Digits(number * 100, {1, decimals, decimals, true}) + " %";
    case 'D':
    case 'X':
      // The bound keeps the cast within 64 bits. A fraction or a larger number leaves the switch
      // and reaches the throw, as does a letter with no case.
      if (number == std::trunc(number) && std::abs(number) < 1e18) {
        return FormatInteger(static_cast<std::int64_t>(number), format);
      }
  }
  throw FormatError(fmt::format("The format \"{}\" does not suit {}", format, number));
}

// Through its shortest text, so that 0.1f does not read 0.10000000149.
FormatArgument::FormatArgument(float number)
    : value_(ParseDouble(fmt::to_string(number)).value_or(number)) {}

std::string FormatArgument::ToString(std::string_view format) const {
  if (const auto* number = std::get_if<std::int64_t>(&value_))
    return FormatInteger(*number, format);
  if (const auto* number = std::get_if<double>(&value_)) return FormatNumber(*number, format);
  if (const auto* time = std::get_if<DateTime>(&value_)) return FormatDateTime(*time, format);
  if (const auto* span = std::get_if<TimeSpan>(&value_)) return FormatTimeSpan(*span, format);
  // Text ignores its format, and so do flags and enums, which the constructors have already turned
  // into text.
  return std::get<std::string>(value_);
}

std::string CompositeFormatList(std::string_view format,
                                std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    if (rest[0] != '{' && rest[0] != '}') {
      text += rest[0];
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Doubled braces are tested before items, so "{{0}" yields "{0" and then fails on the single
      // closing brace. The increment here skips the second brace of the pair.
      text += format[at++];
    } else if (const std::size_t close = rest.find('}'); close > 0 && close < rest.size()) {
      // The item ends at the first closing brace, so a format cannot contain one. In "{0}!"
      // `close` is 2 and the item is "0"; the loop then goes on at "!". Inserted text is not
      // scanned again.
      text += FormatItem(rest.substr(1, close - 1), arguments);
      at += close;
    } else {
      throw FormatError(fmt::format("The format \"{}\" has a stray brace", format));
    }
  }
  return text;
}

std::string CompositeFormat(std::string_view format, const std::vector<std::string>& arguments) {
  // The temporary vector lives until the call returns, which is as long as the span needs it.
  return CompositeFormatList(format,
                             std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

}  // namespace Jorvane
