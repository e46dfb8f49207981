#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/date_time.h"

// Dates and times as text, the same in every locale. For a player's language see culture.h.

namespace Jorvane {

// How far the local clock is ahead of UTC. The engine keeps it up to date from the host's clock.
TimeSpan LocalUtcOffset();
void SetLocalUtcOffset(TimeSpan offset);

// A reading of unspecified kind is taken to be from the other clock.
DateTime ToUniversalTime(DateTime time);
DateTime ToLocalTime(DateTime time);

// A pattern is made of "yyyy", "yy", "M" to "MMMM", "d" to "dddd", "H", "HH", "h", "hh", "m", "mm",
// "s", "ss", "f" to "fffffff" ("F" drops trailing zeros), "tt", "zzz" (the offset) and "K"
// (nothing, "Z" or the offset, by kind). Anything else, and whatever is quoted or follows a
// backslash, stands for itself. The one-letter patterns "o", "s", "u", "d" and "G" (the default)
// are the usual ones.
std::string FormatDateTime(DateTime time, std::string_view pattern = "");

// "2025-03-14T15:07:09.25+01:00": the form that JSON carries.
std::string ToIso8601(DateTime time);

// Reads ISO 8601 (a blank may stand for the "T") and "MM/dd/yyyy HH:mm:ss"; the time of day is
// optional. "Z" gives a UTC reading, and an offset gives that moment on the local clock.
std::optional<DateTime> ParseDateTime(std::string_view text);

// A pattern is made of "d", "h", "m", "s" and "f", repeated for leading zeros, with literals as
// above. The default is "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatTimeSpan(TimeSpan span, std::string_view pattern = "");

}  // namespace Jorvane
