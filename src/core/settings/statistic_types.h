#pragma once

#include <string>
#include <vector>

#include "platform/formats/enum.h"
#include "platform/formats/record.h"

namespace Jorvane {

// The statistics that the framework keeps for every game. The numbers are stored in "Stats".
JV_ENUM(UserGameStatisticType, (GamesPlayed, 0), (GamesPlayedVsRobot, 1), (GamesWon, 2),
        (GamesAborted, 3), (GamesUnfinished, 4), (Score, 5), (Duration, 6), (GemsWon, 7),
        (GemsSpent, 8), (HackCount, 9), (LastAILevelStarted, 10), (LastAILevelCompleted, 11),
        (WinningRatio, 12), (RoundsPlayed, 13), (RoundsWon, 14), (RoundsWinningRatio, 15),
        (GemsOffered, 16), (GemsPurchased, 17), (AppOnScreen, 18), (Power_Used, 19),
        (Invites_Sent, 20), (Music_Switched, 21), (Background_Switched, 22),
        (Custom_Pieces_Switched, 23), (GamesStarted, 24), (Session, 25));

// How a new value merges with a statistic's current one.
JV_ENUM(StatisticAggregate, (Last, 0), (Max, 1), (Min, 2), (Sum, 3));

JV_ENUM(StatisticResetPeriods, (Hourly, 1), (Daily, 2), (Weekly, 4), (Monthly, 8));
constexpr bool IsFlagSet(StatisticResetPeriods) {
  return true;
}

// A statistic that the game keeps besides the framework's.
struct StatisticProperties {
  std::string statType;  // the name that it is looked up by
  StatisticAggregate aggregate = StatisticAggregate::Last;
  bool keepHistory = false;
  std::string suffix;
  bool showOnStatsScreen = false;
  JV_RECORD(StatisticProperties, (statType), (aggregate), (keepHistory), (suffix),
            (showOnStatsScreen));
};

struct GameSpecificStatisticsScriptable {
  const std::vector<StatisticProperties>& GetStatistics() const { return statistics; }

  std::vector<StatisticProperties> statistics;
  JV_RECORD(GameSpecificStatisticsScriptable, (statistics));
};

}  // namespace Jorvane
