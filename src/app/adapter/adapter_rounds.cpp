/*
 * Follows a game from its start to its end and reports each step to statistics, analytics, ads and
 * conditions. The steps read launchedGame, so it must describe the current game before the first
 * of them runs. NewGameStarted resets the round counter that StartNewRound uses to keep ads away
 * from the first round. The computer's level comes from the last level and the recent share of
 * wins, with limits from remote config.
 */
#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/conditions/condition_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/preferences.h"
#include "ui/end_animations/end_animation_controller.h"
#include "userdata/user_data.h"
#include "userdata/version_migrator.h"

namespace Jorvane {
namespace {

using enum RCJorvaneInternal;

int RemoteInt(RCJorvaneInternal key, int fallback) {
  return RemoteConfig::GetRCValueForGeneric(key, fallback);
}

// The percentage of rounds won lately.
int RecentWinningRatio() {
  const auto* ratio =
      UserData::userStats().GetUserStatistic(UserGameStatisticType::RoundsWinningRatio);
  // A player without this statistic counts as 0, which under the default trigger of 60 lowers the
  // AI level.
  return ratio ? ratio->GetStatisticValueSinceXDays(RemoteInt(RCJV_AI_WIN_RATIO_DAYS_RANGE, 10), 0)
               : 0;
}

AnimType AnimationFor(bool isEndGame, bool isWon) {
  if (isWon) return isEndGame ? AnimType::WinGame : AnimType::WinRound;
  return isEndGame ? AnimType::LoseGame : AnimType::LoseRound;
}

}  // namespace

// The counter restarts for a continued game too, so its first round also begins without an ad.
// Analytics hears of both kinds, but the statistics count only new games, or a continued one would
// be counted twice.
void JorvaneAdapter::NewGameStarted(bool isContinue) {
  roundsStartedSinceGameStart_ = 0;
  JV_AnalyticsManager::instance().OnGameStarted(launchedGame.gameType, launchedGame.gameModeIndex,
                                                isContinue);
  if (!isContinue) userStatistics().NewGameStarted(launchedGame.gameType);
}

void JorvaneAdapter::StartNewRound(const std::function<void()>& onNewRoundStarted) {
  // Counted before the test: the first round makes it 1 and begins at once, the second makes it 2
  // and asks for an ad first.
  if (++roundsStartedSinceGameStart_ > 1) {
    JV_AdController::instance().RequestInterstitial(InterstitialPlacement::I4, onNewRoundStarted);
  } else if (onNewRoundStarted) {
    onNewRoundStarted();
  }
  // Triggered right after the request, not from the callback, so this does not wait for the round
  // to begin.
  JV_ConditionController::TriggerConditions(TriggerLocation::ROUND_START);
}

Task<> JorvaneAdapter::StartNewRound() {
  const TaskSource<> started;
  // The callback holds its own copy of the source, because after an ad it runs when this function
  // has already returned.
  StartNewRound([started] { started.SetResult(); });
  return started.GetTask();
}

// The level is worked out for a resumed round as well, since the caller needs it, but only a fresh
// round enters the statistics. The event is raised for both.
int JorvaneAdapter::NewRoundStarted(bool isResume) {
  const int level = launchedGame.gameType == GameStartedType::VsRobot ? CalculateAILevel() : -1;
  if (!isResume) userStatistics().NewRoundStarted(launchedGame.gameType, level);
  OnRoundStartedEvent.Raise();
  return level;
}

// Levels run from 0 to count - 1, so 0 to 4 with the default count of 5.
int JorvaneAdapter::CalculateAILevel() {
  const int count = RemoteInt(RCJV_AI_LEVELS_COUNT, 5);
  const std::int64_t last =
      userStatistics().GetStatValue(UserGameStatisticType::LastAILevelCompleted, 2);
  // A stored -1 means there is no level to step from, so the configured default is used. One
  // outside the range gives way to the middle: with 5 levels, a default of 7 becomes 2.
  if (last == -1) {
    const int level = RemoteInt(RCJV_AI_DEFAULT_LEVEL, count / 2);
    return level >= 0 && level < count ? level : count / 2;
  }

  const int ratio = RecentWinningRatio();
  // Held in 64 bits so that the product below cannot overflow.
  const std::int64_t trigger = RemoteInt(RCJV_AI_WIN_RATIO_TRIGGER, 60);
  // The margin is a whole multiple of the trigger, not a percentage.
  const std::int64_t band = trigger * RemoteInt(RCJV_AI_WIN_RATIO_TRIGGER_MARGIN, 0);
  // With a trigger of 60, a margin of 0 and a last level of 2, a ratio of 61 gives 3, 59 gives 1
  // and exactly 60 stays at 2. Steps up stop at count - 1 and steps down at 0.
  if (ratio > trigger + band) return static_cast<int>(std::min(std::int64_t{count} - 1, last + 1));
  if (ratio < trigger - band) return static_cast<int>(std::max<std::int64_t>(0, last - 1));
  return static_cast<int>(last);
}

void JorvaneAdapter::GameStateSaved() {
  Preferences::SetInt(GetGameModePendingAlias(launchedGame.gameModeIndex), 1);
}

Task<> JorvaneAdapter::RequestEndAnimation(bool isEndGame, bool isWon, std::string customContent,
                                           std::string customContentAdditional) {
  auto& ads = JV_AdController::instance();
  // The banner is away during the animation and is requested again only in the interstitial's
  // callback. The completion event follows it there, so listeners must wait for the event and not
  // for the end of this task.
  ads.HideBottomBanner();
  co_await EndAnimationController::instance().PlayAnimation(AnimationFor(isEndGame, isWon),
                                                            customContent, customContentAdditional);
  ads.RequestInterstitial(InterstitialPlacement::I5, [&ads] {
    ads.RequestBottomBanner();
    OnEndAnimationComplete.Raise();
  });
}

void JorvaneAdapter::RoundCompleted(bool won) {
  JV_AnalyticsManager::instance().OnRoundCompleted();
  userStatistics().RoundCompleted(launchedGame.gameType, won);
  JV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
}

void JorvaneAdapter::GameCompleted(int score, int durationSeconds, bool won) {
  // The launched game's type and mode are still read after this call, so clearing the saved state
  // must leave them in place.
  ClearGameState();
  userStatistics().GameCompleted(launchedGame.gameType, launchedGame.gameModeIndex, score,
                                 durationSeconds, won);
  // Only a win against the computer earns the bonus; the fallback of 0 adds nothing.
  if (won && launchedGame.gameType == GameStartedType::VsRobot) {
    // A negative bonus is damaged: the wallet would take nothing, and the gems won would go down.
    if (const int bonus = RemoteInt(RCJV_BONUS_WIN_GAME, 0); bonus >= 0) {
      AddVCToPlayer(bonus, JV_GemReceiveReason::Won);
    } else {
      Debug::LogWarning(fmt::format("RCJV_BONUS_WIN_GAME {} is no bonus; none is given", bonus));
    }
  }
  JV_AnalyticsManager::instance().OnGameCompleted();
}

// Only the statistics are told: no bonus is given, and no saved state is cleared here.
void JorvaneAdapter::GameAborted() {
  userStatistics().GameAborted();
}

}  // namespace Jorvane
