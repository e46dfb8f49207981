/*
 * Checks how bracketed statistic names in a text are replaced by the player's current values.
 */
#include "userdata/statistics/keywords.h"

#include "support/engine_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using KeywordsTest = EngineTest;

TEST_F(KeywordsTest, QuoteThePlayersStatistics) {
  UserData::InitUserData();
  UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon)->UpdateStatistic(12);
  // Names match in either letter case, and 2 selects GamesWon by its number. One unclosed bracket
  // leaves the whole text as it was, even the complete keyword before it.
  const std::pair<std::string, std::string> cases[] = {
      {"[Stat.GamesWon], [stat.gameswon], [Stat.2], [Stat.GamesWon]", "12, 12, 12, 12"},
      {"[Stat.Unknown] [Other] [Stat.Score]", "[Stat.Unknown] [Other] 0"},
      {"[Stat.GamesWon] [Stat.Score", "[Stat.GamesWon] [Stat.Score"}};
  for (const auto& [text, replaced] : cases)
    EXPECT_EQ(Common::ReplaceLocalKeywords(text), replaced);
}

}  // namespace
}  // namespace Jorvane
