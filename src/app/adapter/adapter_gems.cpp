/*
 * Moves gems in and out of the player's wallet and keeps the counts that go with them. Gems coming
 * in pass through AddVCToPlayer, which picks the statistic from the reason. A cheat is paid for in
 * RequestToUseCheat, which either charges, counts and answers true, or prompts for gems and
 * answers false. Counts are updated first but saved only after the wallet call.
 */
#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/waits.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

UserGameStatisticType StatisticOf(JV_GemReceiveReason reason) {
  switch (reason) {
    case JV_GemReceiveReason::Won:
      return UserGameStatisticType::GemsWon;
    case JV_GemReceiveReason::Offered:
      return UserGameStatisticType::GemsOffered;
    case JV_GemReceiveReason::Purchased:
      return UserGameStatisticType::GemsPurchased;
  }
  // Reached only by a value outside the three cases, which ends the process instead of being
  // counted under a wrong statistic.
  std::abort();
}

void AddToStatistic(UserGameStatisticType type, int amount) {
  UserData::userStats().GetUserStatistic(type)->UpdateStatistic(amount);
}

}  // namespace

VirtualCurrency& JorvaneAdapter::GetMainCurrency() {
  return wallet().mainCurrency();
}

void JorvaneAdapter::AddVCToPlayer(int vcAmount, JV_GemReceiveReason reason) {
  AddToStatistic(StatisticOf(reason), vcAmount);
  // The wallet is written first, as when gems are spent: an end between the two writes then leaves
  // the player the gems, short only of their count.
  wallet().AddToCurrency(GetMainCurrency().shortCode, vcAmount, true);
  userStatistics().Save();
}

// Neither compares the balance nor counts the gems as spent; RequestToUseCheat does both around
// this call.
void JorvaneAdapter::RemoveVCFromPlayer(int vcAmount) {
  wallet().RemoveFromCurrency(GetMainCurrency().shortCode, vcAmount, true);
}

Task<> JorvaneAdapter::RequestToUseCheat(std::string cheatName, int amount,
                                         std::function<void(bool)> resultCallback) {
  // With gems switched off the price is 0, so a cheat of 50 passes the check on a balance of 0,
  // and 0 gems are removed.
  const int price = GemEnabled() ? amount : 0;
  if (GetMainCurrency().amount() < price) {
    PromptToGetGems(cheatName, price);
    // The refusal comes a frame after the prompt is requested, with nothing charged or counted.
    co_await NextFrame();
    co_return resultCallback(false);
  }
  RemoveVCFromPlayer(price);
  AddToStatistic(UserGameStatisticType::GemsSpent, price);
  AddToStatistic(UserGameStatisticType::Power_Used, 1);
  userStatistics().Save();
  JV_AnalyticsManager::instance().OnCheatUsed(cheatName);
  resultCallback(true);
}

void JorvaneAdapter::PromptToGetGems(const std::string& sourceCheatName, int costOfItem) {
  DialogCanvasController::RequestFloatingStorePrompt(MainPlayfabGemStore(), sourceCheatName,
                                                     costOfItem);
}

Task<> JorvaneAdapter::RequestToWatchRewardedVideo(std::function<void(bool)> OnWatchFinished,
                                                   int rewardAmount) {
  // Stays false if the request throws, so the caller still gets an answer after the error prompt.
  bool watched = false;
  try {
    watched = co_await JV_AdController::instance().RequestRewardedVideo();
    if (watched) AddVCToPlayer(rewardAmount, JV_GemReceiveReason::Purchased);
  } catch (const std::exception& exception) {
    Debug::LogHandledException(exception);
    DialogCanvasController::RequestErrorPrompt(Localized("JV_RewardedVideo_Error"));
  }
  OnWatchFinished(watched);
}

void JorvaneAdapter::OnVCAmountChanged(const VirtualCurrency& vc, int diff) {
  OnVCAmountChangedEvent.Raise(vc, diff);
}

}  // namespace Jorvane
