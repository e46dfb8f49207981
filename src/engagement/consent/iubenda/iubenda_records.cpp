#include "engagement/consent/iubenda/iubenda_records.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/engine/game_time.h"
#include "platform/formats/date_time_text.h"

namespace Jorvane::IubendaUtils {
namespace {

bool HasTimestampShape(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00+00:00";
  return std::ranges::equal(text, kShape, [](unsigned char found, unsigned char wanted) {
    if (wanted == '0') return std::isdigit(found) != 0;
    return found == wanted || (wanted == '+' && found == '-');
  });
}

}  // namespace

DateTime ParseTimestamp(std::string_view timestamp) {
  const auto time = HasTimestampShape(timestamp) ? ParseDateTime(timestamp) : std::nullopt;
  if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a timestamp", timestamp));
  return *time;
}

TimeSpan GetTimestampAge(std::string_view timestamp) {
  return Time::Now() - ParseTimestamp(timestamp);
}

}  // namespace Jorvane::IubendaUtils
