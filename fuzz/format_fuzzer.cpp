// Any text is either formatted, in bounded space, or refused with a FormatError, whatever it is
// given to insert. Its braces doubled, it reads as it stands.

#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/formats/composite_format.h"
#include "platform/formats/culture.h"

namespace Jorvane {
namespace {

// The latest moment that a reading can hold: 9999-12-31, just before midnight.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '{' || c == '}') escaped += c;
  }
  return escaped;
}

// What is given to insert, and also a number format and a culture's name.
struct Values {
  explicit Values(FuzzedDataProvider& input)
      : text(input.ConsumeRandomLengthString(64)),
        integer(input.ConsumeIntegral<std::int64_t>()),
        // Any bits, so NaN and the infinities too.
        number(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>())),
        time{TimeSpan(input.ConsumeIntegralInRange<std::int64_t>(0, kLastTick)),
             input.PickValueInArray(
                 {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local})},
        span(input.ConsumeIntegralInRange<std::int64_t>(-kLastTick, kLastTick)),
        flag(input.ConsumeBool()),
        decimals(input.ConsumeIntegralInRange(0, 4)) {}

  std::string text;
  std::int64_t integer;
  double number;
  DateTime time;
  TimeSpan span;
  bool flag;
  int decimals;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const Values values(input);
  const std::string format = input.ConsumeRemainingBytesAsString();

  const FormatArgument arguments[] = {
      values.text, values.integer, values.number, static_cast<float>(values.number),
      values.time, values.span,    values.flag};
  try {
    // No item can ask for more than its alignment, a number's digits or a date's names.
    Require(CompositeFormatList(format, arguments).size() <= 1000 * (format.size() + 1));
  } catch (const FormatError&) {
  }
  Require(CompositeFormatList(Escaped(format), arguments) == format);

  // Translations, which are handed texts only.
  try {
    CompositeFormat(format, std::vector<std::string>{values.text, values.text});
  } catch (const FormatError&) {
  }
  try {
    FormatNumber(values.number, values.text);
  } catch (const FormatError&) {
  }
  const CultureInfo culture(values.text);
  culture.FormatNumber(values.number);
  culture.FormatCurrency(values.number, values.decimals);
  return 0;
}

}  // namespace Jorvane
