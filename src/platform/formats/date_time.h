#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Jorvane {

// A length of time in steps of 100 ns. Any `std::chrono` duration down to microseconds converts.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A reading of a clock. `kind` says which clock, and is never used to convert: comparing and
// subtracting take both readings as they stand.
struct DateTime {
  static constexpr TimeSpan kUnixEpoch{621'355'968'000'000'000};

  static constexpr DateTime Of(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                               int second = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
    namespace chrono = std::chrono;
    const chrono::sys_days date = chrono::year(year) / chrono::month(month) / chrono::day(day);
    return {kUnixEpoch + date.time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
                chrono::seconds(second),
            kind};
  }

  constexpr TimeSpan TimeOfDay() const {
    return ticks - std::chrono::floor<std::chrono::days>(ticks);
  }
  // Midnight of the same day.
  constexpr DateTime Date() const { return {ticks - TimeOfDay(), kind}; }
  constexpr std::chrono::sys_days Day() const {
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(ticks - kUnixEpoch));
  }

  friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b, a.kind}; }
  friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b, a.kind}; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return a.ticks - b.ticks; }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

  TimeSpan ticks{};  // since 0001-01-01 00:00
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Jorvane
