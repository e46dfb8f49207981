#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "platform/engine/preferences.h"
#include "platform/local/embedded_services.h"
#include "screens/dialog_canvas_fixture.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/statistics/user_statistics.h"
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

  JorvaneAdapter& adapter = JorvaneAdapter::instance();
};

// The settings hold one mode, then the continue entry, which is no mode of its own.
TEST_F(AdapterTest, OnlyAModeWhoseEntryIsOneHasAGameInProgress) {
  EXPECT_EQ(GetGameModePendingAlias(3), "GameModePending_3");
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), -1);
  Preferences::SetInt(GetGameModePendingAlias(1), 1);
  Preferences::SetInt(GetGameModePendingAlias(0), 2);
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), -1);
  Preferences::SetInt(GetGameModePendingAlias(0), 1);
  EXPECT_EQ(JorvaneAdapter::GetFirstGameModeInProgress(), 0);
  EXPECT_TRUE(JorvaneAdapter::IsSingleModeGame());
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
  EXPECT_THAT(changes, ElementsAre(10));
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
  EXPECT_THAT(storeCosts, ElementsAre(5));
  EXPECT_THAT(results, IsEmpty()) << "the answer comes a frame later";
  RunFrames();
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(Gems(), 3);

  results.clear();
  use(2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Gems(), 1);
  EXPECT_EQ(Statistic(GemsSpent), 2);
  EXPECT_EQ(Statistic(Power_Used), 2);
}

}  // namespace
}  // namespace Jorvane
