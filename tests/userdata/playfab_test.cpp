/*
 * Runs logins, uploads, restores and leaderboard queries against a back end whose answers and
 * faults the tests serve themselves. A test usually prepares the account through direct calls or
 * by serving a file, runs the operation, and then compares the recorded calls with the local user
 * data. Tasks start when they are created, so a test can hold one, change something while it is
 * under way and await it later. A relaunch before the checks shows that a result was stored and
 * not just held in memory.
 */
#include <utility>

#include <gmock/gmock.h>

#include "support/playfab_fixture.h"
#include "userdata/playfab/playfab_controller.h"
#include "userdata/playfab/playfab_syncer.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UserGameStatisticType;
using Code = sdk::PlayFabErrorCode;
using Method = PlayFabAPIMethods;

constexpr char kFail[] = R"({"playfab": {"fail": true}})";
constexpr char kSlow[] = R"({"playfab": {"delay": 1}})";

class Playfab : public PlayfabTest {
 protected:
  // A silent login that fails returns false, while one that is not silent throws
  // PlayfabOperationErrorException out of Await.
  bool LogIn(bool silent = true) {
    return Await(PlayfabUtils::CheckNetworkAndLogin(Method::LoginWithDeviceId, silent));
  }
  void StartService() {
    JV_PlayFabController::instance().InitializeService();
    // A failed ASSERT leaves just this helper, not the test that called it. The half second that
    // follows gives calls still under way time to be recorded.
    ASSERT_TRUE(RunUntil([] { return JV_PlayFabController::instance().IsInitialized(); }));
    RunFor(0.5);
  }
  // The same identity, in user data that has never heard of its account.
  void Reinstall() {
    // PWKID is kept, so the next login reaches the same account and has to restore from it.
    UserData::SetPlayfabPlayerId("");
    Relaunch();
  }

  static VirtualCurrency& gems() { return UserData::wallet().mainCurrency(); }
  static Task<> Upload() { return PlayfabSyncer::SyncWallet(UserData::wallet(), true, false); }
  // Asks the back end for its own count, in contrast to gems(), which is the local one.
  int Balance() { return Call(PlayfabUtils::GetUserInventoryTask, {}).VirtualCurrency["GE"]; }
  static int Stat(UserGameStatisticType type) {
    return UserData::userStats().GetStatValue(type, 0);
  }

  static Task<> Rename(std::string name) {
    return PlayfabSyncer::UpdateUserDisplayName(UserData::preferences(), std::move(name), false);
  }
  // Gives the error code that a task was refused with, or nullopt when it succeeded. An exception
  // of another type passes through and fails the test.
  template <typename T>
  std::optional<Code> RefusalOf(const Task<T>& task) {
    try {
      Await(task);
    } catch (const PlayfabOperationErrorException& error) {
      return error.playfabError.Error;
    }
    return std::nullopt;
  }
};

TEST_F(Playfab, StartUpCreatesTheAccountAndLoadsTheCatalogAndTheBalance) {
  StartService();

  EXPECT_THAT(CallNames(), ElementsAre("LoginWithCustomID", "GetCatalogItems", "GetUserInventory"));
  EXPECT_EQ(CallsTo("playfab")[0]["args"], Json({{"CustomId", *UserData::preferences().PWKID},
                                                 {"TitleId", "local"},
                                                 {"CreateAccount", true}}));
  EXPECT_TRUE(UserData::GetCatalogItemById("remove_ads"));
  Relaunch();
  EXPECT_NE(UserData::playfabPlayerId(), "");
}

// The start offline sends no call at all. The event sent later needs a login first, and that login
// is shown although the event itself is reported as silent.
TEST_F(Playfab, StartUpOfflineEndsQuietlyAndALaterCallLogsInBehindTheSpinner) {
  Device().online = false;
  StartService();
  EXPECT_EQ(CountLogged("Trying to LoginWithDeviceId when not connected to internet."), 1);
  EXPECT_THAT(CallNames(), IsEmpty());

  std::vector<std::string> heard;
  PF_Bridge::OnRequestStarted.Subscribe(listener, [&](Method method, bool silent) {
    heard.push_back(fmt::format("{} {}", method, silent ? "silent" : "shown"));
  });
  PF_Bridge::OnPlayfabCallbackSuccess.Subscribe(listener, [&](const auto&, Method method, auto) {
    heard.push_back(EnumName(method) + " done");
  });
  Device().online = true;
  Await(PlayfabUtils::WritePlayerEvent(CustomEventTypes::Client_StoreVisit, {}, false));

  EXPECT_THAT(heard, ElementsAre("GenericLogin shown", "GenericLogin done",
                                 "WritePlayerEvent silent", "WritePlayerEvent done"));
  EXPECT_EQ(CallsTo("playfab").back()["args"]["EventName"], "Client_StoreVisit");
}

// Silence changes what the caller gets, false or nullopt in place of an exception, but not whether
// the failure is announced. The two refused store queries therefore both reach the error event.
TEST_F(Playfab, AFailureIsReportedAlwaysAndThrownUnlessSilent) {
  Serve("faults.json", kFail);
  ExpectError("Playfab /Client/LoginWithCustomID Exception (ServiceUnavailable)");
  EXPECT_FALSE(LogIn());
  EXPECT_THROW(LogIn(/*silent=*/false), PlayfabOperationErrorException);

  Serve("faults.json", "{}");
  EXPECT_TRUE(LogIn());
  std::vector<Method> failed;
  PF_Bridge::OnPlayFabCallbackError.Subscribe(
      listener, [&](const auto&, Method method, auto) { failed.push_back(method); });
  ExpectError("StoreNotFound");
  EXPECT_EQ(Await(PlayfabUtils::GetStoreItems("../catalogs/Main", true)), std::nullopt);
  EXPECT_EQ(RefusalOf(PlayfabUtils::GetStoreItems("Nowhere", false)), Code::StoreNotFound);
  EXPECT_THAT(failed, ElementsAre(Method::Generic, Method::Generic));
}

// The first call is left waiting in its login while the second is made. The second is refused at
// once and does not queue behind that login, which is why a single LoginWithCustomID is recorded.
TEST_F(Playfab, ACallDuringAnothersLoginStartsNoSecondOneAndIsRefused) {
  ExpectError("NotAuthenticated");
  const auto first = PlayfabUtils::GetUserInventory(false);
  EXPECT_EQ(RefusalOf(PlayfabUtils::GetUserInventory(false)), Code::NotAuthenticated);
  EXPECT_EQ(RefusalOf(first), std::nullopt);
  EXPECT_THAT(CallNames(), ElementsAre("LoginWithCustomID", "GetUserInventory"));
}

// GamesWon comes back from the player statistics and Score from the stored JSON. The lower-case
// "gamesplayed" matches no statistic, so GamesPlayed stays 0, and the two "Ace" entries become one
// with 2 completions. HackCount goes from 0 to 1 and stays there, which shows that the second
// login restores nothing.
TEST_F(Playfab, AReturningPlayerIsRestoredOnce) {
  Call(PlayfabUtils::UpdateUserTitleDisplayNameTask, {"Ann"});
  Call(PlayfabUtils::UpdatePlayerStatisticsTask, {{{"GamesWon", 7}, {"GamesWon_Weekly", 3}}});
  Call(PlayfabUtils::UpdateUserDataTask, {{{"UserStatsJson", R"([
      {"statTypeStr": "Score", "value": 540, "connectedAchievements": [
        {"nameKey": "Ace", "timesCompleted": 1}, {"nameKey": "Ace", "timesCompleted": 2}]},
      {"statTypeStr": "gamesplayed", "value": 9}])"}}});
  EXPECT_EQ(Stat(HackCount), 0);

  Reinstall();
  LogIn();
  Relaunch();
  LogIn();

  EXPECT_EQ(UserData::preferences().displayNameV2, "Ann");
  EXPECT_THAT((std::array{Stat(GamesWon), Stat(Score), Stat(GamesPlayed), Stat(HackCount)}),
              ElementsAre(7, 540, 0, 1));
  EXPECT_THAT(UserData::userStats().GetUserStatistic(Score)->connectedAchievements,
              ElementsAre(testing::FieldsAre("Ace", 2)));
}

// The stored JSON breaks off, so the login fails. GamesWon stays 0 although its 7 was readable,
// because a restore is not applied in part, and the flag stays set to show that it is still owed.
TEST_F(Playfab, ARestoreWithDamagedDataLeavesTheStatisticsAlone) {
  Call(PlayfabUtils::UpdatePlayerStatisticsTask, {{{"GamesWon", 7}}});
  Call(PlayfabUtils::UpdateUserDataTask, {{{"UserStatsJson", "[{"}}});
  Reinstall();

  ExpectError("");
  EXPECT_FALSE(LogIn());
  EXPECT_TRUE(UserData::forceToSyncProgressWithPlayfab);
  EXPECT_EQ(Stat(GamesWon), 0);
  EXPECT_EQ(UserData::preferences().displayNameV2, "You");
}

TEST_F(Playfab, WhatChangesDuringAnUploadIsOwedToTheNext) {
  LogIn();
  Serve("faults.json", kSlow);
  const Task<> upload = Upload();
  // Half a second is shorter than the served delay, so the removal below falls between the request
  // and its answer.
  RunFor(0.5);
  UserData::wallet().RemoveFromCurrency("GE", 5, true);
  Await(upload);
  Relaunch();
  // The upload took 50 and the wallet now holds 45, so 45 - 50 = -5 is still owed. Setting the
  // debt to zero when the answer arrives would lose the removal.
  EXPECT_EQ(gems().amountUnsynced, -5);

  Await(Upload());
  EXPECT_EQ(CallsTo("playfab").back()["call"], "SubtractUserVirtualCurrency");
  EXPECT_EQ(Balance(), 45);
  EXPECT_TRUE(gems().synced());
}

// Gems and Coins both owe an amount. The offline attempt keeps the 50 gems owed and releases
// syncingWallet, so that another upload can start. After that, one upload settles the gems and a
// second one the coins.
TEST_F(Playfab, AnUploadTakesOneCurrencyAndAFailedOneKeepsItOwed) {
  UserData::wallet().vCurrencies.emplace_back("Coins", "CO").AddAmount(3);
  Device().online = false;
  ExpectError("AddUserVirtualCurrency");
  Await(Upload());
  EXPECT_EQ(gems().amountUnsynced, 50);
  EXPECT_FALSE(PlayfabSyncer::syncingWallet);

  Device().online = true;
  Await(Upload());
  EXPECT_TRUE(gems().synced());
  EXPECT_FALSE(UserData::wallet().IsSynced());
  Await(Upload());
  EXPECT_TRUE(UserData::wallet().IsSynced());
}

// The balance of 50 already contains the gems whose upload has not been answered yet. Adding the
// 50 that still count as unsynced would give 100.
TEST_F(Playfab, ABalanceThatOvertakesAnUploadsAnswerDoesNotCountItsGemsTwice) {
  LogIn();
  const Task<> upload = Upload();
  UserData::UpdateUserInventory(sdk::GetUserInventoryResult{{{"GE", 50}}});
  Await(upload);
  EXPECT_EQ(gems().amount(), 50);
}

TEST_F(Playfab, ANameIsKeptOnlyWhenNobodyElseHasIt) {
  Await(Rename("Ann"));
  // Another PWKID makes the next login reach a second account, for which "Ann" is somebody else's
  // name.
  UserData::preferences().PWKID = "someone else";
  UserData::preferences().Save();
  Relaunch();
  Await(Rename("Bob"));

  ExpectError("UpdateUserTitleDisplayName");
  // Names are compared without regard to letter case, so "ANN" collides with "Ann". A refused name
  // leaves the stored "Bob" in place.
  EXPECT_EQ(RefusalOf(Rename("ANN")), Code{1058});
  EXPECT_EQ(RefusalOf(Rename("Sample Ace")), Code{1058});
  EXPECT_EQ(RefusalOf(Rename("Bo")), Code::InvalidParams);
  EXPECT_EQ(UserData::preferences().displayNameV2, "Bob");
}

TEST_F(Playfab, TheLeaderboardRanksThePlayerAmongTheOthers) {
  const auto values = [](const sdk::GetLeaderboardResult& board) {
    std::vector<std::string> lines;
    for (const auto& entry : board.Leaderboard) {
      lines.push_back(fmt::format("{}:{}", entry.Position, entry.StatValue));
    }
    return lines;
  };
  Call(PlayfabUtils::UpdatePlayerStatisticsTask, {{{"GamesWon", 100}}});

  EXPECT_THAT(values(*Await(PlayfabUtils::GetLeaderboard("GamesWon", false, 2))),
              ElementsAre("0:212", "1:187"));
  // Positions count from 0. A board of three around the player puts the player's 100 in the
  // middle, with one entry above and one below, while the friend board ranks the player alone at
  // 0.
  EXPECT_THAT(values(*Await(PlayfabUtils::GetLeaderboardAroundPlayer("GamesWon", false, 3))),
              ElementsAre("2:154", "3:100", "4:96"));
  EXPECT_THAT(values(Call(PlayfabUtils::GetFriendLeaderboardTask, {"GamesWon"})),
              ElementsAre("0:100"));
}

TEST_F(Playfab, TitleDataBringsTheAchievements) {
  Serve("playfab/title_data.json",
        R"({"Achievements": {"Winner": {"matchingStatistic": "GamesWon", "threshold": 3}}})");
  // Loading the title data is enough to attach the achievement to its matching statistic, with no
  // completions yet.
  Await(PlayfabUtils::GetTitleData({"Achievements"}, false));
  EXPECT_THAT(UserData::userStats().GetUserStatistic(GamesWon)->connectedAchievements,
              ElementsAre(testing::FieldsAre("Winner", 0)));
}

}  // namespace
}  // namespace Jorvane
