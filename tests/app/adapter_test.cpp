/*
 * Checks the adapter against the stored statistics, the wallet and the preference entries: games
 * in progress, AI levels, bonuses, gems and cheats. Tests set the remote config and statistics
 * first, call the adapter, then read the results back through the small helpers of the fixture.
 * Several run a table of cases on one player, so they either reset what a case depends on or
 * compare with values taken just before the call.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "platform/engine/preferences.h"
#include "platform/local/embedded_services.h"
#include "screens/dialog_canvas_fixture.h"
#include "support/stored_player.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data_events.h"
#include "userdata/version_migrator.h"
#include "userdata/wallet/user_wallet.h"

namespace Jorvane {
namespace {

using enum UserGameStatisticType;
using testing::ElementsAre;
using testing::IsEmpty;

class AdapterTest : public DialogCanvasFixture {
 protected:
  AdapterTest() { local::ProvideEmbeddedServices(Scratch("overlay")); }

  static int Statistic(UserGameStatisticType type) {
    return UserData::userStats().GetStatValue(type, 0);
  }
  static int Gems() { return UserData::wallet().mainCurrency().amount(); }
  static UserStatistics& statistics() { return UserData::userStats(); }

  JorvaneAdapter& adapter = JorvaneAdapter::instance();
};

// The settings hold one mode, then the continue entry, which is no mode of its own.
TEST_F(AdapterTest, OnlyAModeWhoseEntryIsOneHasAGameInProgress) {
  EXPECT_EQ(GetGameModePendingAlias(3), "GameModePending_3");
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), -1);
  // Index 1 lies past the only mode, and mode 0 holds 2 instead of 1, so neither counts as a game
  // in progress.
  Preferences::SetInt(GetGameModePendingAlias(1), 1);
  Preferences::SetInt(GetGameModePendingAlias(0), 2);
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), -1);
  Preferences::SetInt(GetGameModePendingAlias(0), 1);
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), 0);
  EXPECT_TRUE(JorvaneAdapter::IsSingleModeGame());
}

// Five levels, a trigger of 60 % and no margin, unless a case says otherwise.
TEST_F(AdapterTest, TheAILevelFollowsTheRecentWinningRatio) {
  constexpr int kNoRatio = -1;
  // A last level of -1 means none yet: the default applies if it lies within the levels, else the
  // middle one, 2 of 0 to 4 or 4 of 0 to 8. Otherwise the level moves by one step: with a trigger
  // of 60, a ratio of 61 goes from 2 to 3, 59 goes to 1 and 60 stays. A missing ratio moves down
  // too. The ends hold: 4 stays 4 at a ratio of 80, and 0 stays 0 at 10.
  const struct {
    int lastLevel, ratio;
    std::map<std::string, std::string> config;
    int level;
  } cases[] = {
      {-1, kNoRatio, {}, 2},
      {-1, 90, {{"RCJV_AI_DEFAULT_LEVEL", "3"}}, 3},
      {-1, kNoRatio, {{"RCJV_AI_DEFAULT_LEVEL", "7"}}, 2},
      {-1, kNoRatio, {{"RCJV_AI_DEFAULT_LEVEL", "-1"}}, 2},
      {-1, kNoRatio, {{"RCJV_AI_LEVELS_COUNT", "9"}}, 4},
      {2, 60, {}, 2},
      {2, 61, {}, 3},
      {2, 59, {}, 1},
      {2, kNoRatio, {}, 1},
      {4, 80, {}, 4},
      {0, 10, {}, 0},
      {6, 80, {{"RCJV_AI_LEVELS_COUNT", "9"}}, 7},
      // The margin is a multiple of the trigger: 1 keeps every ratio from 0 to 120.
      {2, 100, {{"RCJV_AI_WIN_RATIO_TRIGGER_MARGIN", "1"}}, 2},
      {2, 30, {{"RCJV_AI_WIN_RATIO_TRIGGER", "20"}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "last " << c.lastLevel << ", ratio " << c.ratio);
    // Replaces the whole config, so that no override carries over into the next case.
    remoteConfig = c.config;
    statistics().GetUserStatistic(LastAILevelCompleted)->UpdateStatistic(c.lastLevel);
    UserStatistic& ratio = *statistics().GetUserStatistic(RoundsWinningRatio);
    // Drops the ratio of the case before; without this, a case with kNoRatio would still see one.
    ratio.history.clear();
    if (c.ratio != kNoRatio) ratio.UpdateStatistic(c.ratio);
    EXPECT_EQ(JorvaneAdapter::CalculateAILevel(), c.level);
  }
}

TEST_F(AdapterTest, OnlyAGameAgainstTheComputerHasAnAILevel) {
  // A ratio of 60 keeps the level, so the last completed level 3 is also the one expected below.
  statistics().GetUserStatistic(LastAILevelCompleted)->UpdateStatistic(3);
  statistics().GetUserStatistic(RoundsWinningRatio)->UpdateStatistic(60);
  adapter.launchedGame.gameType = GameStartedType::Solo;
  EXPECT_EQ(adapter.NewRoundStarted(/*isResume=*/false), -1);
  EXPECT_EQ(Statistic(LastAILevelStarted), 0) << "nothing is recorded for a solo game";

  adapter.launchedGame.gameType = GameStartedType::VsRobot;
  EXPECT_EQ(adapter.NewRoundStarted(/*isResume=*/true), 3);
  EXPECT_EQ(Statistic(LastAILevelStarted), 0) << "a resumed round was recorded when it began";
  EXPECT_EQ(adapter.NewRoundStarted(/*isResume=*/false), 3);
  EXPECT_EQ(Statistic(LastAILevelStarted), 3);
}

TEST_F(AdapterTest, OnlyAWonGameAgainstTheComputerPaysItsBonus) {
  // Taken from the built-in default, so that the first three rows serve what a player without a
  // remote value gets.
  const std::string builtIn(GetStringValue(RCJorvaneInternal::RCJV_BONUS_WIN_GAME));
  const struct {
    GameStartedType type;
    bool won;
    std::string served;
    int bonus;
  } cases[] = {{GameStartedType::VsRobot, true, builtIn, 10},
               {GameStartedType::VsRobot, false, builtIn, 0},
               {GameStartedType::Solo, true, builtIn, 0},
               {GameStartedType::VsRobot, true, "-7", 0}};
  const std::string pending = GetGameModePendingAlias(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << EnumName(c.type) << (c.won ? " won" : " lost") << " with " << c.served);
    remoteConfig["RCJV_BONUS_WIN_GAME"] = c.served;
    adapter.launchedGame = {.gameType = c.type, .gameModeIndex = 0};
    // Saving marks the mode as pending, and aborting must leave the mark so that the game can be
    // continued.
    adapter.GameStateSaved();
    adapter.GameAborted();
    EXPECT_EQ(Preferences::GetInt(pending), 1) << "the table saved the game before it left";

    // Read again for each case, because the first one has already paid 10 gems into the same
    // wallet.
    const int gems = Gems();
    const int won = Statistic(GemsWon);
    adapter.GameCompleted(/*score=*/250, /*durationSeconds=*/0, c.won);
    // Completing the game clears the mark whether it was won or lost.
    EXPECT_EQ(Preferences::GetInt(pending), 0);
    EXPECT_EQ(Gems(), gems + c.bonus);
    EXPECT_EQ(Statistic(GemsWon), won + c.bonus);
  }
  // Only the last row serves -7, hence one line in the log.
  EXPECT_EQ(CountLogged("RCJV_BONUS_WIN_GAME -7 is no bonus; none is given"), 1);
}

TEST_F(AdapterTest, GemsWonCountAsWonAndReachEveryDisplay) {
  WireAdapter();
  std::vector<int> changes;
  JorvaneAdapter::OnVCAmountChangedEvent.Subscribe(
      adapter, [&](const VirtualCurrency&, int difference) { changes.push_back(difference); });
  const int before = Gems();
  adapter.AddVCToPlayer(10, JV_GemReceiveReason::Won);
  EXPECT_EQ(Gems(), before + 10);
  EXPECT_EQ(Statistic(GemsWon), 10);
  EXPECT_EQ(Statistic(GemsPurchased), 0);
  // One element also shows that the gain was announced once, not once for each step on its way.
  EXPECT_THAT(changes, ElementsAre(10));
}

// A kill may fall between the two saves: what it leaves must never count gems that the wallet
// lacks.
TEST_F(AdapterTest, GemsGivenAreSavedInTheWalletBeforeTheStatisticsCountThem) {
  // Puts both on disk first, so that the stored state read next is a true starting point.
  UserData::wallet().Save();
  statistics().Save();
  StoredPlayer before = ReadStoredPlayer(DataFolder());
  const int wonBefore = before.counts["GemsWon"];
  int looks = 0;
  // Takes any arguments, because the two events it listens to pass different ones.
  const auto expectTheWalletToCoverTheCount = [&](auto&&...) {
    StoredPlayer now = ReadStoredPlayer(DataFolder());
    // The stored count may lag behind the stored gems but never lead: with 10 gems saved, a growth
    // of 0 or 10 passes, while 10 counted against 0 saved fails.
    EXPECT_LE(now.counts["GemsWon"] - wonBefore, *now.gems - *before.gems);
    ++looks;
  };
  // Just before the wallet is written, and just after.
  UserDataEvents::OnVCAmountChanged.Subscribe(adapter, expectTheWalletToCoverTheCount);
  UserWallet::OnUploadWanted.Subscribe(adapter, expectTheWalletToCoverTheCount);
  adapter.AddVCToPlayer(10, JV_GemReceiveReason::Won);
  // Without this, the test would pass even if neither event were raised and nothing had been
  // compared.
  EXPECT_EQ(looks, 2);

  StoredPlayer after = ReadStoredPlayer(DataFolder());
  EXPECT_EQ(*after.gems, *before.gems + 10);
  EXPECT_EQ(after.counts["GemsWon"], wonBefore + 10);
}

TEST_F(AdapterTest, CheatsAreFreeWithGemsOffAndOtherwiseNeedTheirPrice) {
  std::vector<int> storeCosts;
  DialogCanvasController::RaiseFloatingStorePromptRequest.Subscribe(
      adapter,
      [&](const std::string&, const std::string&, int cost) { storeCosts.push_back(cost); });
  std::vector<bool> results;
  const auto use = [&](int price) {
    adapter.RequestToUseCheat("Hint", price, [&](bool used) { results.push_back(used); });
  };

  remoteConfig["RCJV_GEMS_ENABLED"] = "false";
  // With gems off, even an empty wallet gets a cheat priced at 5. Nothing is spent, but the use is
  // counted.
  UserData::wallet().mainCurrency().SetAmount(0);
  use(5);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Statistic(GemsSpent), 0);
  EXPECT_EQ(Statistic(Power_Used), 1);
  EXPECT_THAT(storeCosts, IsEmpty());

  remoteConfig["RCJV_GEMS_ENABLED"] = "true";
  UserData::wallet().mainCurrency().SetAmount(3);
  results.clear();
  use(5);
  // The store is asked with the full price of 5, not with the 2 gems that are lacking.
  EXPECT_THAT(storeCosts, ElementsAre(5));
  EXPECT_THAT(results, IsEmpty()) << "the answer comes a frame later";
  RunFrames();
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(Gems(), 3);

  results.clear();
  use(2);
  EXPECT_THAT(results, ElementsAre(true));
  // The price of 2 is taken from the 3 gems left untouched by the refusal.
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(Statistic(GemsSpent), 2);
  // The free use and this one; the refused request is not counted.
  EXPECT_EQ(Statistic(Power_Used), 2);
}

}  // namespace
}  // namespace Jorvane
