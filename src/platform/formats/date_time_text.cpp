/*
 * Writes and reads dates, times of day and lengths of time, with English names and fixed patterns.
 * For output, `Expand` cuts a pattern into runs of one letter and asks a callback for the text of
 * each run; dates and lengths of time supply different callbacks but share the clock fields. For
 * input, a `Scanner` moves through the text from date to time to zone, and remembers any failure
 * until the end. Conversions between UTC and local readings use one offset for the whole process,
 * which has to be set before local results mean anything.
 */
#include "platform/formats/date_time_text.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <fmt/format.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

namespace chrono = std::chrono;

// One digit for each power of ten down to the 100 ns step of `TimeSpan`.
constexpr std::size_t kFractionDigits = 7;
constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
// A name has to be the whole pattern to count, so "d" is the full date, while "%d" gives the day
// of the month alone.
constexpr std::pair<std::string_view, std::string_view> kStandardPatterns[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"d", "MM/dd/yyyy"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"}};

// Atomic, so one thread may set it while others format. It is zero until it is first set.
std::atomic<TimeSpan> localUtcOffset;

std::string Padded(long long number, std::size_t width) {
  return fmt::format("{:0{}}", number, width);
}

std::string Named(std::string_view name, std::size_t letters) {
  // Three letters give the short form, as "Mar" for "MMM"; longer runs give the whole name.
  return std::string(letters == 3 ? name.substr(0, 3) : name);
}

std::string OffsetText(TimeSpan offset) {
  // The sign is written separately, because dividing a negative count would put a minus in both
  // parts: -90 minutes must read "-01:30".
  const auto minutes = chrono::duration_cast<chrono::minutes>(chrono::abs(offset)).count();
  return fmt::format("{}{:02}:{:02}", offset < TimeSpan{} ? '-' : '+', minutes / 60, minutes % 60);
}

// The fields that a time of day and a length of time share.
std::optional<std::string> ClockField(TimeSpan withinDay, char letter, std::size_t count) {
  const chrono::hh_mm_ss clock(withinDay);
  if (letter == 'H') return Padded(clock.hours().count(), count);
  if (letter == 'm') return Padded(clock.minutes().count(), count);
  if (letter == 's') return Padded(clock.seconds().count(), count);
  if (letter != 'f' && letter != 'F') return std::nullopt;
  // Padding to seven digits first puts the leading zeros in place, and cutting then truncates
  // without rounding: 0.25 s is 2500000 steps, so "fff" gives "250" and "FFF" gives "25".
  std::string digits = Padded(clock.subseconds().count(), kFractionDigits).substr(0, count);
  if (letter == 'F') digits.resize(digits.find_last_not_of('0') + 1);
  return digits;
}

std::optional<std::string> DateField(DateTime time, char letter, std::size_t count) {
  const chrono::year_month_day date(time.Day());
  const auto hour = chrono::floor<chrono::hours>(time.TimeOfDay());
  const unsigned month = unsigned{date.month()};
  switch (letter) {
    case 'y':
      // One or two letters keep the last two digits of the year, so 2025 reads "25" for "yy".
      return Padded(count > 2 ? int{date.year()} : int{date.year()} % 100, count);
    case 'M':
      return count > 2 ? Named(kMonths[month - 1], count) : Padded(month, count);
    case 'd':
      return count > 2 ? Named(kWeekdays[chrono::weekday(time.Day()).c_encoding()], count)
                       : Padded(unsigned{date.day()}, count);
    case 'h':
      // Midnight and noon both read 12, and 13 reads 1.
      return Padded(chrono::make12(hour).count(), count);
    case 't':
      return std::string(chrono::is_am(hour) ? "AM" : "PM").substr(0, count);
    case 'z':
      // An unspecified reading gets the local offset here, whereas "K" writes nothing for it.
      return OffsetText(time.kind == DateTimeKind::Utc ? TimeSpan{} : LocalUtcOffset());
    case 'K':
      if (time.kind == DateTimeKind::Local) return OffsetText(LocalUtcOffset());
      return time.kind == DateTimeKind::Utc ? "Z" : "";
    default:
      return ClockField(time.TimeOfDay(), letter, count);
  }
}

// Replaces each run of one letter for which `field(letter, count)` has a text.
template <typename Field>
std::string Expand(std::string_view pattern, Field field) {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    // `find_first_not_of` gives `npos` when the run reaches the end, hence the limit.
    std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\\') {
      // Copies the next character untouched. A backslash at the very end adds nothing, and the
      // limit at the bottom of the loop keeps the removal in range.
      text += pattern.substr(1, 1);
      length = 2;
    } else if (letter == '\'' || letter == '"') {
      // Counts both quotes: for "'at'H" the length is 4 and "at" is copied. With no closing quote
      // the rest of the pattern is literal.
      length = std::min(pattern.find(letter, 1), pattern.size()) + 1;
      text += pattern.substr(1, length - 2);
    } else if (const std::optional<std::string> value = field(letter, length)) {
      // When no fraction is left, the point before it goes too, so "ss.FFF" reads "09" and not
      // "09.".
      if (letter == 'F' && value->empty() && text.ends_with('.')) text.pop_back();
      text += *value;
    } else if (letter != '%') {
      text += pattern.substr(0, length);
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

// Reads from the front of a text it does not own, so that text must outlive it. A failure is
// sticky and the methods still return a value, which lets callers read straight on and ask
// `Succeeded` once. That also requires the whole text to be used up.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  bool Succeeded() const { return !failed_ && AtEnd(); }

  bool Skip(char character) {
    if (!rest_.starts_with(character)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view Digits(std::size_t most) {
    const auto digits = rest_.substr(0, std::min(rest_.find_first_not_of("0123456789"), most));
    rest_.remove_prefix(digits.size());
    failed_ |= digits.empty();
    return digits;
  }

  // Checks the upper limit alone and returns 0 when there are no digits. A month or day of 0 is
  // caught later, in `ScanDate`.
  int Number(std::size_t mostDigits, int largest) {
    const int number = ParseInt(Digits(mostDigits)).value_or(0);
    failed_ |= number > largest;
    return number;
  }

  int NumberAfter(char separator, std::size_t mostDigits, int largest) {
    failed_ |= !Skip(separator);
    return Number(mostDigits, largest);
  }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

std::optional<DateTime> ScanDate(Scanner& scanner) {
  int year = scanner.Number(4, 9999);
  unsigned month = 0;
  unsigned day = 0;
  // The first number is a month if a slash follows and it is at most 12: "03/14/2025" moves the 3
  // to `month` and reads the year last.
  if (scanner.Skip('/') && year <= 12) {
    month = year;
    day = scanner.Number(2, 31);
    year = scanner.NumberAfter('/', 4, 9999);
  } else {
    month = scanner.NumberAfter('-', 2, 12);
    day = scanner.NumberAfter('-', 2, 31);
  }
  // `ok` refuses days that do not exist, such as 30 February. Year 0 needs its own test, because
  // chrono accepts it while `DateTime` counts from year 1.
  if (year == 0 || !(chrono::year(year) / chrono::month(month) / chrono::day(day)).ok())
    return std::nullopt;
  return DateTime::Of(year, month, day);
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
  TimeSpan time = chrono::hours(scanner.Number(2, 23));
  time += chrono::minutes(scanner.NumberAfter(':', 2, 59));
  if (scanner.Skip(':')) time += chrono::seconds(scanner.Number(2, 59));
  if (scanner.Skip('.')) {
    std::string fraction(scanner.Digits(20));
    // Fills or cuts to seven digits so the number counts 100 ns steps: "25" becomes 2500000, a
    // quarter of a second. Further digits are dropped.
    fraction.resize(kFractionDigits, '0');
    time += TimeSpan(ParseInt(fraction).value_or(0));
  }
  return time;
}

DateTime ScanZone(Scanner& scanner, DateTime time) {
  if (scanner.Skip('Z')) return {time.ticks, DateTimeKind::Utc};
  const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0;
  // Without a zone the reading keeps its unspecified kind.
  if (sign == 0) return time;
  TimeSpan offset = chrono::hours(scanner.Number(2, 14));
  // Accepts "+01:00", "+0100" and "+01". A colon with no minutes after it counts as a failure.
  if (scanner.Skip(':') || !scanner.AtEnd()) offset += chrono::minutes(scanner.Number(2, 59));
  // Taking the offset away gives UTC, and `ToLocalTime` treats an unspecified reading as such.
  // 15:07+01:00 is 14:07 UTC, or 16:07 on a clock two hours ahead.
  return ToLocalTime(time - sign * offset);
}

}  // namespace

TimeSpan LocalUtcOffset() {
  return localUtcOffset;
}

void SetLocalUtcOffset(TimeSpan offset) {
  localUtcOffset = offset;
}

DateTime ToUniversalTime(DateTime time) {
  if (time.kind == DateTimeKind::Utc) return time;
  // The result carries its new kind, so converting it a second time changes nothing. The current
  // offset is applied whatever the date of the reading.
  return {time.ticks - LocalUtcOffset(), DateTimeKind::Utc};
}

DateTime ToLocalTime(DateTime time) {
  if (time.kind == DateTimeKind::Local) return time;
  return {time.ticks + LocalUtcOffset(), DateTimeKind::Local};
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
  for (const auto& [name, full] : kStandardPatterns) {
    // The full patterns are not names themselves, so the rest of the loop leaves the replacement
    // alone.
    if (pattern == name) pattern = full;
  }
  return Expand(pattern,
                [&](char letter, std::size_t count) { return DateField(time, letter, count); });
}

std::string ToIso8601(DateTime time) {
  return FormatDateTime(time, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  Scanner scanner(Trim(text));
  std::optional<DateTime> time = ScanDate(scanner);
  // A date alone stays at midnight with unspecified kind. A zone is read only after a time of day.
  if (time && (scanner.Skip('T') || scanner.Skip(' '))) {
    time = *time + ScanTimeOfDay(scanner);
    time = ScanZone(scanner, *time);
  }
  // Text left over, as in "2025-03-14 15:07 PM", makes the whole result empty.
  return scanner.Succeeded() ? time : std::nullopt;
}

std::string FormatTimeSpan(TimeSpan span, std::string_view pattern) {
  // Works on the absolute value, so a custom pattern shows no sign unless it contains one. Whole
  // days are also left out unless it has a "d": 26 hours as "hh:mm" reads "02:00".
  const auto days = chrono::floor<chrono::days>(chrono::abs(span));
  const TimeSpan withinDay = chrono::abs(span) - days;
  if (pattern.empty() || pattern == "c") {
    const bool hasFraction = withinDay % chrono::seconds(1) != TimeSpan{};
    // Calls itself once with a spelled-out pattern, which is neither empty nor "c": 26 hours use
    // "d.hh:mm:ss" and read "1.02:00:00".
    return FormatTimeSpan(
        span, fmt::format("{}{}hh:mm:ss{}", span < TimeSpan{} ? "-" : "", days.count() ? "d." : "",
                          hasFraction ? ".fffffff" : ""));
  }
  return Expand(pattern, [&](char letter, std::size_t count) -> std::optional<std::string> {
    if (letter == 'd') return Padded(days.count(), count);
    // A length of time has no morning or afternoon, so "h" is read as the 24-hour field.
    return ClockField(withinDay, letter == 'h' ? 'H' : letter, count);
  });
}

}  // namespace Jorvane
