/*
 * Checks the filling of numbered placeholders, each with an optional width and format, and the
 * parsing of dates in several spellings. Input and expected text stand side by side in tables, and
 * malformed input must raise an error or yield no date.
 */
#include "platform/formats/composite_format.h"

#include <gtest/gtest.h>

#include "platform/formats/date_time_text.h"

namespace Jorvane {
namespace {

using namespace std::chrono_literals;

const DateTime kMoment = DateTime::Of(2025, 3, 4, 15, 7, 9);

TEST(CompositeFormat, FormatsEachKindOfArgument) {
  // Width counts characters, not bytes: the two-byte é gets two spaces to fill three places, and a
  // negative width puts them after it. Halves round away from zero, so 12.5 percent becomes 13. In
  // a date, mm means minutes even next to day and year, which is why mmddyy gives 070425 for 15:07
  // on 4 March.
  const struct {
    const char* format;
    FormatArgument argument;
    const char* text;
  } cases[] = {{"{{{0}}} {0}", "a", "{a} a"},
               {"[{0,3}|{0,-3}]", "é", "[  é|é  ]"},
               {"{0}", true, "True"},
               {"{0}", 0.1f, "0.1"},
               {"{0} {0:D4} {0:N0}", -1234, "-1234 -1234 -1,234"},
               {"{0:D3} {0:X4} {0:x}", 26, "026 001A 1a"},
               {"{0:N1} {0:F0}", 1234567.25, "1,234,567.3 1234567"},
               {"{0:00.000} {0:000.00} {0:0.##}", 2.5, "02.500 002.50 2.5"},
               {"{0:0.00}|{0:#}|", -0.001, "0.00||"},
               {"{0:0.0%} {0:P0}", 0.125, "12.5% 13 %"},
               {"{0:dd/MM HH:mm} {0:mmddyy_hhmmss}", kMoment, "04/03 15:07 070425_030709"},
               {"{0} {0:ddd d MMMM 'at' h tt}", kMoment, "03/04/2025 15:07:09 Tue 4 March at 3 PM"},
               {"{0:s\\.fff} {0}", 62'345ms, "2.345 00:01:02.3450000"},
               {"{0}", -26h, "-1.02:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(CompositeFormat(c.format, c.argument), c.text);
  EXPECT_EQ(CompositeFormat("{1}{0}", std::vector<std::string>{"a", "b"}), "ba");
}

TEST(CompositeFormat, RefusesAMalformedFormat) {
  for (const char* format : {"{1}", "{0", "a}b", "{}", "{-1}", "{name}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(CompositeFormat(format, 1), FormatError) << format;
  }
}

TEST(DateTimeText, ParsesWhatPeersSend) {
  // Times that carry a numeric offset are converted to this local one: 23:30 at -05:30 is 05:00
  // UTC on the next day, and so 06:00 here.
  SetLocalUtcOffset(1h);
  const std::pair<const char*, const char*> cases[] = {
      {"2025-03-04", "2025-03-04T00:00:00"},
      {"03/04/2025 15:07:09", "2025-03-04T15:07:09"},
      {"2025-03-04 15:07:09.250Z", "2025-03-04T15:07:09.25Z"},
      {"2025-03-04T23:30:00-05:30", "2025-03-05T06:00:00+01:00"},
      {"2025-03-04T15:07+0000", "2025-03-04T16:07:00+01:00"}};
  for (const auto& [text, iso] : cases) EXPECT_EQ(ToIso8601(ParseDateTime(text).value()), iso);
  for (const char* text : {"", "2025-02-29", "2025-03-04T24:00", "2025-03-04T15", "2025-03-04x"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

}  // namespace
}  // namespace Jorvane
