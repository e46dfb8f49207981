#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "userdata/item_with_history.h"
#include "userdata/statistics/game_session.h"
#include "userdata/statistics/segments.h"
#include "userdata/statistics/user_statistic.h"

namespace Jorvane {

class CustomizationCategory;

// How many games must have been started lately for each engagement segment.
struct EngagementConfig {
  int EngagedGamesStartedCount = 1;
  int EngagedHighGamesStartedCount = 1;
  JV_RECORD(EngagementConfig, (EngagedGamesStartedCount), (EngagedHighGamesStartedCount));
};

// What the player has done, on which days, and the segments that this puts them in. Days are day
// numbers (counting.h).
class UserStatistics final : public SaveableUserProperty<UserStatistics>, public IJVGameSession {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserStatistics";

  // Raised at the load too.
  static inline Event<PWK_Lifecycle, PWK_Engagement> OnPlayerSegmentChanged;
  // The analytics manager keeps this up to date from remote config.
  static inline EngagementConfig engagementConfig;

  // Null when there is none. A statistic stays where it is for the whole run.
  UserStatistic* GetUserStatistic(UserGameStatisticType type) const;
  UserStatistic* GetUserStatistic(std::string_view typeName) const;
  int GetStatValue(UserGameStatisticType type, int defaultValue);
  int GetStatValue(std::string_view typeName, int defaultValue);
  // The indices of the modes most often completed, as "0_2"; over all time for 0 days or less.
  std::string GetPreferredMode(int noOfDays) const;

  // Once in each run.
  void OnAppOpened();
  // How many of the remembered days of use come after `day`.
  int GetDistinctDaysFromDate(int day) const;
  bool IsFirstOpenEver() const;  // true for the whole of the first day
  DateTime GetLastOpenedTime() const { return lastDayAppOpened.value_or(kNeverChanged); }
  int DaysSinceInstall() const;

  void NewGameStarted(GameStartedType gameType) override;
  void NewRoundStarted(GameStartedType gameType, int AILevel) override;
  void RoundCompleted(GameStartedType gameType, bool won) override;
  void GameCompleted(GameStartedType gameType, int gameModeIndex, int score, int durationSeconds,
                     bool won) override;
  void GameAborted() override;

  void OnNativeShareWithInviteTriggered();
  void OnMusicChanged(const CustomizationCategory* category);
  void OnBackgroundThemeChanged(const CustomizationCategory* category);
  void OnCustomPiecesChanged(const CustomizationCategory* category);

  // The setters pass over a step that the segment cannot take; see user_statistics_segments.cpp.
  PWK_Lifecycle playerLifecycle() const { return playerLifecycle_; }
  void SetPlayerLifecycle(PWK_Lifecycle lifecycle);
  PWK_Engagement playerEngagement() const { return playerEngagement_; }
  void SetPlayerEngagement(PWK_Engagement engagement);
  void CalculateLifecycle();
  void CalculateEngagement();
  void CheckPersonas(bool onBoardingCompleted);
  JV_Analytics_Persona maxPersona() const;
  bool IsInResurrectionState() const;
  std::string GetSGT() const;  // "LC3, ENG2"

  void OnLoad() override;
  bool IsSynced() const override;
  void Sync(bool silent) override;
  Task<> SyncPlayerData();

  int firstDayAppOpenedTimestamp = 0;
  std::optional<DateTime> lastDayAppOpened;  // UTC
  int lastDayAppOpenedTimestamp = 0;
  int todayTimestamp = 0;  // the day of the load, even when the run passes midnight
  int lastResurrectionTimestamp = 0;
  int distinctDaysHistoryCount = 30;
  std::vector<int> AppOpenedDistinctDays;  // oldest first
  std::vector<std::unique_ptr<UserStatistic>> stats;
  std::vector<JV_Analytics_Persona> personas{JV_Analytics_Persona::Default};
  bool gamePending = false;  // a game was started, and neither completed nor aborted
  bool IsFirstOpenDaily = false;
  std::optional<ItemWithHistory<int>> gameModesCompletedHistory;  // has a value once loaded

 private:
  void CreateDefaultStatistics();
  UserStatistic& Statistic(UserGameStatisticType type) const { return *GetUserStatistic(type); }
  int Count(UserGameStatisticType type) { return Statistic(type).UpdateStatistic(1); }
  void CountResult(bool won, UserGameStatisticType played, UserGameStatisticType wins,
                   UserGameStatisticType ratio);
  std::vector<JV_Analytics_Persona> CurrentPersonas(bool onBoardingCompleted);

  PWK_Lifecycle playerLifecycle_ = PWK_Lifecycle::Install;
  PWK_Engagement playerEngagement_ = PWK_Engagement::Not_Engaged;

  JV_RECORD(UserStatistics, (firstDayAppOpenedTimestamp), (lastDayAppOpened),
            (lastDayAppOpenedTimestamp), (todayTimestamp), (lastResurrectionTimestamp),
            (distinctDaysHistoryCount), (AppOpenedDistinctDays), (stats), (personas), (gamePending),
            (IsFirstOpenDaily), (playerLifecycle_, "_playerLifecycle"),
            (playerEngagement_, "_playerEngagement"), (gameModesCompletedHistory), (objectFile));
};

}  // namespace Jorvane
