#pragma once

#include <string>
#include <string_view>

// A notification's text can quote the player's statistics: "You have won [Stat.GamesWon] games".
namespace Jorvane::Common {

// A text with an unclosed keyword comes back with nothing replaced.
std::string ReplaceLocalKeywords(const std::string& str);

// For one keyword with its brackets: the statistic's value, by name in any case or by number. An
// unknown statistic stays as it is, and any other keyword only loses its brackets.
std::string GetLocalKeyword(std::string_view keyword);

}  // namespace Jorvane::Common
