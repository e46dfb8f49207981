/*
 * Puts the player's numbers into a text in place of bracketed keywords. `ReplaceLocalKeywords`
 * finds each keyword and has `GetLocalKeyword` work out what to put there, which reads the value
 * from the user's statistics.
 */
#include "userdata/statistics/keywords.h"

#include "platform/formats/strings.h"
#include "userdata/user_data.h"

namespace Jorvane::Common {
namespace {

constexpr std::string_view kPrefix = "stat.";

std::optional<UserGameStatisticType> ParseStatistic(std::string_view text) {
  // A number is tried first and is cast without a check against the enum's values.
  if (const auto number = ParseInt(text)) return static_cast<UserGameStatisticType>(*number);
  return ParseEnum<UserGameStatisticType>(Trim(text), /*ignoreCase=*/true);
}

}  // namespace

std::string ReplaceLocalKeywords(const std::string& str) {
  std::string text = str;
  const auto find = [&](std::size_t from) {
    return ToLower(text).find(fmt::format("[{}", kPrefix), from);
  };
  // Moves on by one because an unknown statistic keeps its brackets; searching from `start` again
  // would find it forever.
  for (std::size_t start = find(0); start != std::string::npos; start = find(start + 1)) {
    const std::size_t end = text.find(']', start);
    if (end == std::string::npos) return str;
    const std::string keyword = text.substr(start, end - start + 1);
    text = ReplaceAll(text, keyword, GetLocalKeyword(keyword));
  }
  return text;
}

std::string GetLocalKeyword(std::string_view keyword) {
  // Shorter text has no pair of brackets, and `size() - 2` would wrap around.
  if (keyword.size() < 2) return std::string(keyword);
  const std::string_view name = Trim(keyword.substr(1, keyword.size() - 2));
  if (!ToLower(name).starts_with(kPrefix)) return std::string(name);

  // "[Stat.GamesWon]" has become "Stat.GamesWon" above, and "GamesWon" is parsed here.
  const auto type = ParseStatistic(name.substr(kPrefix.size()));
  return type ? std::to_string(UserData::userStats().GetStatValue(*type, 0)) : std::string(keyword);
}

}  // namespace Jorvane::Common
