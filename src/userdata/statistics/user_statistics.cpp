/*
 * Turns app launches, games, rounds and customizations into updates of the player's statistics,
 * and saves after each. Loading comes first: it completes the list and sets today's day number,
 * which `OnAppOpened` then compares with the stored days. The game callbacks share `gamePending`
 * to notice games that were never finished. Syncing looks at the leaderboard statistic alone and
 * leaves the transfer to `PlayfabSyncer`.
 */
#include "userdata/statistics/user_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/settings/game_settings.h"
#include "platform/engine/game_time.h"
#include "userdata/counting.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

using enum StatisticAggregate;
using enum UserGameStatisticType;

constexpr int kModeHistoryDays = 30;
constexpr int kDaysAwayBeforeResurrection = 30;
// Taken as the completed level when no started level was recorded.
constexpr int kMiddleAILevel = 2;

// What a new player starts with. A new row also reaches existing players on their next load, but
// changing a row does not alter a statistic they already have. The ratios use `Last` because they
// are computed anew from totals, and `Duration` uses `Min` to keep the shortest game.
constexpr struct {
  UserGameStatisticType type;
  StatisticAggregate aggregate;
  bool keepHistory;
  const char* suffix = "";
} kDefaultStatistics[] = {
    {GamesPlayed, Sum, true},
    {GamesPlayedVsRobot, Sum, false},
    {GamesWon, Sum, true},
    {GamesAborted, Sum, false},
    {GamesUnfinished, Sum, false},
    {Score, Max, true},
    {Duration, Min, true},
    {GemsWon, Sum, true},
    {GemsOffered, Sum, true},
    {GemsPurchased, Sum, true},
    {GemsSpent, Sum, true},
    {WinningRatio, Last, true, "%"},
    {LastAILevelStarted, Last, false},
    {GamesStarted, Sum, true},
    {LastAILevelCompleted, Last, false},
    {HackCount, Sum, true},
    {RoundsPlayed, Sum, true},
    {RoundsWon, Sum, true},
    {RoundsWinningRatio, Last, true, "%"},
    {AppOnScreen, Sum, true},
    {Power_Used, Sum, true},
    {Invites_Sent, Sum, true},
    {Music_Switched, Sum, true},
    {Background_Switched, Sum, true},
    {Custom_Pieces_Switched, Sum, true},
    {Session, Sum, true},
};

// Halves round to even.
int Percentage(int part, int whole) {
  // Nothing played yet gives 0 instead of a division by zero.
  if (whole <= 0) return 0;
  // 2 of 3 gives 67, and 1 of 8 is 12.5, which becomes 12.
  return Saturated(std::llrint(static_cast<float>(part) / static_cast<float>(whole) * 100));
}

}  // namespace

void UserStatistics::OnLoad() {
  // Must come first, as the loop below and every lookup by name dereference the entries.
  std::erase(stats, nullptr);
  for (const auto& statistic : stats) statistic->AdoptLoadedChildren();
  CreateDefaultStatistics();
  todayTimestamp = Today();
  OnPlayerSegmentChanged.Raise(playerLifecycle_, playerEngagement_);
  Save();
}

// Adds whatever is lacking, so that a new part and the file of an older version end up alike.
void UserStatistics::CreateDefaultStatistics() {
  for (const auto& [type, aggregate, keepHistory, suffix] : kDefaultStatistics) {
    if (GetUserStatistic(type)) continue;
    stats.push_back(std::make_unique<UserStatistic>(type, aggregate, keepHistory, suffix));
    if (type == LastAILevelCompleted) {
      // Starts at -1 instead of having no value. The `Sync` that follows marks it as synced, so
      // this starting value does not pass for new progress.
      stats.back()->UpdateStatistic(-1);
      stats.back()->Sync(/*silent=*/true);
    }
  }
  Statistic(RoundsPlayed).keepHistory = true;  // older versions kept none

  const JV_GameSettings& settings = JV_GameSettings::Get();
  // Comes after the loop, which has just made sure that the default statistics exist. The selected
  // periods are applied on each run, so a change in the settings adds or removes children.
  if (UserStatistic* leaderboard = GetUserStatistic(settings.leaderboardStatistic)) {
    leaderboard->CreateResettableChildren(settings.ReturnSelectedResetLeaderboardPeriods());
  }
  if (personas.empty()) personas = {JV_Analytics_Persona::Default};
  if (!gameModesCompletedHistory) {
    // Modes are numbered by button: three buttons give 0, 1 and 2.
    std::vector<int> modes(settings.gameButtons.size());
    std::iota(modes.begin(), modes.end(), 0);
    gameModesCompletedHistory.emplace(kModeHistoryDays, modes);
  }
  if (!settings.gameSpecificStatistics) return;
  for (const StatisticProperties& properties : settings.gameSpecificStatistics->GetStatistics()) {
    if (GetUserStatistic(properties.statType)) continue;
    stats.push_back(std::make_unique<UserStatistic>(properties));
  }
}

UserStatistic* UserStatistics::GetUserStatistic(UserGameStatisticType type) const {
  return GetUserStatistic(EnumName(type));
}

// Compares with `statTypeStr`, case included. The pointer stays owned by `stats`, and remains
// valid when the vector grows because the statistics are held by `unique_ptr`.
UserStatistic* UserStatistics::GetUserStatistic(std::string_view typeName) const {
  const auto found = std::ranges::find(stats, typeName, &UserStatistic::statTypeStr);
  return found == stats.end() ? nullptr : found->get();
}

int UserStatistics::GetStatValue(UserGameStatisticType type, int defaultValue) {
  return GetStatValue(EnumName(type), defaultValue);
}

int UserStatistics::GetStatValue(std::string_view typeName, int defaultValue) {
  // A missing statistic may just not have been created yet, so the defaults are completed and the
  // lookup is repeated. The caller's default covers both a name still unknown and a statistic
  // without a value.
  if (!GetUserStatistic(typeName)) CreateDefaultStatistics();
  const UserStatistic* statistic = GetUserStatistic(typeName);
  return statistic ? statistic->value.value_or(defaultValue) : defaultValue;
}

std::string UserStatistics::GetPreferredMode(int noOfDays) const {
  // Zero or fewer days means no day limit. Several modes can share the lead: 0 and 2 give "0_2".
  const auto leaders = noOfDays > 0 ? gameModesCompletedHistory->GetMaxValuesSinceXDays(noOfDays)
                                    : gameModesCompletedHistory->GetMaxValues();
  std::vector<int> modes;
  for (const auto& [mode, count] : leaders) modes.push_back(mode);
  return fmt::to_string(fmt::join(modes, "_"));
}

void UserStatistics::OnAppOpened() {
  // Raised before anything is updated, so that listeners see the days of the previous launch.
  UserDataEvents::OnAppOpened.Raise(AppOpen{firstDayAppOpenedTimestamp, lastDayAppOpenedTimestamp,
                                            todayTimestamp, lastDayAppOpened});
  // 0 means never opened. Once set, the first day is not changed here.
  if (firstDayAppOpenedTimestamp == 0) {
    firstDayAppOpenedTimestamp = todayTimestamp;
  } else if (lastDayAppOpenedTimestamp < todayTimestamp - kDaysAwayBeforeResurrection) {
    // The comparison is strict: after a last launch on day 100, day 130 is still an ordinary
    // return and day 131 is a resurrection.
    SetPlayerLifecycle(PWK_Lifecycle::User_Resurrected);
  }

  // False for later launches on the same day, so a day enters the list once.
  IsFirstOpenDaily = lastDayAppOpenedTimestamp < todayTimestamp;
  if (IsFirstOpenDaily) {
    AppOpenedDistinctDays.push_back(todayTimestamp);
    // One day is added at a time, so dropping the oldest one is enough to hold the limit.
    if (std::ssize(AppOpenedDistinctDays) > distinctDaysHistoryCount) {
      AppOpenedDistinctDays.erase(AppOpenedDistinctDays.begin());
    }
  }
  // Has to follow both comparisons above, which need the previous launch.
  lastDayAppOpenedTimestamp = todayTimestamp;
  lastDayAppOpened = Time::UtcNow();
  Count(AppOnScreen);
  Count(Session);
  Save();
}

int UserStatistics::GetDistinctDaysFromDate(int day) const {
  // The given day itself does not count: with launches on days 100, 101 and 103, day 100 gives 2.
  // Days already dropped from the list are missing from the count.
  return static_cast<int>(
      std::ranges::count_if(AppOpenedDistinctDays, [day](int opened) { return opened > day; }));
}

bool UserStatistics::IsFirstOpenEver() const {
  // Holds for the whole first day, not just for the first launch.
  return firstDayAppOpenedTimestamp == Today();
}

int UserStatistics::DaysSinceInstall() const {
  // Subtracts in 64 bits, so the difference cannot overflow before it is narrowed.
  return Saturated(std::int64_t{Today()} - firstDayAppOpenedTimestamp);
}

void UserStatistics::NewGameStarted(GameStartedType) {
  SetPlayerLifecycle(PWK_Lifecycle::New_User);
  // Still pending means that the previous game was neither completed nor aborted. This check must
  // come before the flag is set again below.
  if (gamePending) Count(GamesUnfinished);
  Count(GamesStarted);
  gamePending = true;
  CalculateEngagement();
  Save(/*syncNow=*/true);
}

void UserStatistics::NewRoundStarted(GameStartedType gameType, int AILevel) {
  // `RoundCompleted` reads this level back, since it is not told the level itself.
  if (gameType == GameStartedType::VsRobot) Statistic(LastAILevelStarted).UpdateStatistic(AILevel);
  Save(/*syncNow=*/true);
}

void UserStatistics::RoundCompleted(GameStartedType gameType, bool won) {
  if (gameType == GameStartedType::VsRobot) {
    CountResult(won, RoundsPlayed, RoundsWon, RoundsWinningRatio);
    // Recorded for a lost round as well as for a won one.
    Statistic(LastAILevelCompleted)
        .UpdateStatistic(GetStatValue(LastAILevelStarted, kMiddleAILevel));
  }
  Save(/*syncNow=*/true);
}

void UserStatistics::GameCompleted(GameStartedType gameType, int gameModeIndex, int score,
                                   int durationSeconds, bool won) {
  // Cleared so that the next start does not count this game as unfinished.
  gamePending = false;
  gameModesCompletedHistory->UpdateValue(gameModeIndex, 1);
  Count(GamesPlayed);
  if (gameType == GameStartedType::VsRobot)
    CountResult(won, GamesPlayedVsRobot, GamesWon, WinningRatio);
  // An unknown duration of 0 would otherwise stay the `Min` for good.
  if (durationSeconds > 0) Statistic(Duration).UpdateStatistic(durationSeconds);
  if (score > 0) Statistic(Score).UpdateStatistic(score);
  CalculateLifecycle();
  CalculateEngagement();
  Save(/*syncNow=*/true);
}

void UserStatistics::GameAborted() {
  // Keeps an aborted game from being counted as unfinished too.
  gamePending = false;
  Count(GamesAborted);
  Save(/*syncNow=*/true);
}

void UserStatistics::CountResult(bool won, UserGameStatisticType played, UserGameStatisticType wins,
                                 UserGameStatisticType ratio) {
  // Both counts must be up to date before the ratio is taken: a third win in the fourth game gives
  // 75. Without any win, the ratio is 0.
  const int playedCount = Count(played);
  if (won) Count(wins);
  Statistic(ratio).UpdateStatistic(Percentage(GetStatValue(wins, 0), playedCount));
}

void UserStatistics::OnNativeShareWithInviteTriggered() {
  Count(Invites_Sent);
  Save();
}

void UserStatistics::OnMusicChanged(const CustomizationCategory* category) {
  Count(Music_Switched);
  Save();
  // Announced last, so a listener finds the switch already counted and saved.
  UserDataEvents::OnMusicChanged.Raise(category);
}

void UserStatistics::OnBackgroundThemeChanged(const CustomizationCategory* category) {
  Count(Background_Switched);
  Save();
  UserDataEvents::OnBackgroundThemeChanged.Raise(category);
}

void UserStatistics::OnCustomPiecesChanged(const CustomizationCategory* category) {
  Count(Custom_Pieces_Switched);
  Save();
  UserDataEvents::OnCustomPiecesThemeChanged.Raise(category);
}

bool UserStatistics::IsSynced() const {
  const UserStatistic* leaderboard = GetUserStatistic(JV_GameSettings::Get().leaderboardStatistic);
  // Without a leaderboard statistic there is nothing to send, which counts as synced. Changes to
  // other statistics do not matter here.
  return !leaderboard || leaderboard->IsSynced();
}

void UserStatistics::Sync(bool) {
  // Skips the call while another sync is running, and when the leaderboard is up to date.
  if (PlayfabSyncer::syncingStats || IsSynced()) return;
  const JV_GameSettings& settings = JV_GameSettings::Get();
  PlayfabSyncer::SyncLeaderboardStatistics(*this, {EnumName(settings.leaderboardStatistic)},
                                           settings.ReturnSelectedResetLeaderboardPeriods(),
                                           /*silent=*/true);
}

Task<> UserStatistics::SyncPlayerData() {
  // Unlike `Sync`, this does not ask `IsSynced`, so it goes ahead even when the leaderboard has no
  // news.
  if (PlayfabSyncer::syncingStats) co_return;
  co_await PlayfabSyncer::SyncUserData(*this, {JV_GameSettings::Get().leaderboardStatistic},
                                       /*silent=*/true);
}

}  // namespace Jorvane
