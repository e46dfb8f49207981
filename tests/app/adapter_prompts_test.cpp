/*
 * Runs the adapter's prompts on a dialog canvas: the unlocked achievement, switching on push
 * notifications and the opt-in question. Each test prepares user data or remote config, calls the
 * adapter, and then checks the visible texts, the log and the stored settings. Settle() comes
 * between an action on a dialog and the next look at it.
 */
#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "platform/local/embedded_services.h"
#include "screens/dialog_canvas_fixture.h"
#include "userdata/achievements/user_achievements.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/wallet/user_wallet.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;

// With the embedded services behind the adapter, none of them started.
class AdapterPromptsTest : public DialogCanvasFixture {
 protected:
  AdapterPromptsTest() { local::ProvideEmbeddedServices(Scratch("overlay")); }

  JorvaneAdapter& adapter = JorvaneAdapter::instance();
};

TEST_F(AdapterPromptsTest, AnAchievementWithoutGemsSaysSoAndGrantsNothing) {
  const struct {
    int awardAmount;
    const char* title;
    const char* text;
    int gems;
  } cases[] = {{0, "Achievement unlocked", "Well played!", 50},
               {25, "Achievement unlocked", "and won 25 gems!", 75}};
  // Brings the statistic that the achievement names up to its threshold of 1.
  UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon)->UpdateStatistic(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.awardAmount);
    JV_Achievement achievement{.nameKey = "Wins",
                               .achievementName = "Winner",
                               .matchingStatistic = UserGameStatisticType::GamesWon,
                               .threshold = 1,
                               .awardAmount = c.awardAmount};
    // Both cases start from 50, so an award of 25 must end at 75 and one of 0 must stay at 50.
    // SetAmount leaves the unsynced part alone.
    UserData::wallet().mainCurrency().SetAmount(50);
    adapter.AchievementCompleted(achievement);
    Settle();
    const std::vector<std::string> texts = drive::VisibleTexts();
    EXPECT_THAT(texts, Contains(c.title));
    EXPECT_THAT(texts, Contains(HasSubstr(c.text)));
    EXPECT_EQ(UserData::wallet().mainCurrency().amount(), c.gems);
    // Dismisses the dialog, so that the next case does not read the texts of this one.
    Tap("btnContinue");
    Settle();
  }
}

TEST_F(AdapterPromptsTest, APlayerWhoRefusedRemindersIsNotOptedInAgain) {
  UserData::preferences().notificationSettings.pushNotificationsConsent = false;
  std::vector<bool> changes;
  // Subscribed before the first call, so that the refusal is shown to raise nothing.
  JorvaneAdapter::OnNotificationsOptInChanged.Subscribe(
      adapter, [&](bool optIn) { changes.push_back(optIn); });
  adapter.TryToEnablePushNotifications();
  EXPECT_EQ(CountLogged("Notifications disabled by user"), 1);
  EXPECT_THAT(changes, IsEmpty());

  // No stored answer differs from a stored refusal: the same call now opts in, stores true and
  // raises one change.
  UserData::preferences().notificationSettings.pushNotificationsConsent.reset();
  adapter.TryToEnablePushNotifications();
  EXPECT_THAT(UserData::preferences().notificationSettings.pushNotificationsConsent,
              Optional(true));
  EXPECT_THAT(changes, testing::ElementsAre(true));
  EXPECT_EQ(CountLogged("Adding listeners for firebase messaging"), 1);
}

TEST_F(AdapterPromptsTest, TheOptInQuestionWaitsForRoundsAndDays) {
  remoteConfig["RCJV_NOTIF_OPTIN_REPEAT_INTERVAL"] = "[1,3,3,7,10]";
  remoteConfig["RCJV_NOTIF_OPTIN_MIN_ROUNDS"] = "10";
  adapter.AskForPushNotificationsConsent();
  EXPECT_EQ(CountLogged("Bypass Notif Optin due to Rounds Limit"), 1);

  // A minimum of 0 rounds lets the question through where 10 held it back.
  remoteConfig["RCJV_NOTIF_OPTIN_MIN_ROUNDS"] = "0";
  adapter.AskForPushNotificationsConsent();
  Settle();
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Never miss your gems", "Later", "Turn on"}));
  Tap("btnLater");
  Settle();
  const PushNotificationSettings& settings = UserData::preferences().notificationSettings;
  // "Later" counts as no answer: the consent stays empty, and index 0 picks the first interval, 1.
  EXPECT_EQ(settings.intervalIndex, 0);
  EXPECT_EQ(settings.nextDistinctDaysCountToAsk, 1) << "the first of the remote list [1,3,3,7,10]";
  EXPECT_EQ(settings.pushNotificationsConsent, std::nullopt);
}

}  // namespace
}  // namespace Jorvane
