/*
 * Checks that notification choices are stored and when the player is asked to opt in or to rate
 * the app. Launch() reads the preferences back from their file, so checks after it see what was
 * saved.
 */
#include <gtest/gtest.h>

#include "userdata/player_fixture.h"

namespace Jorvane {
namespace {

using PlayerPreferences = PlayerFixture;

TEST_F(PlayerPreferences, NotificationChangesAreSavedAndAnnounced) {
  int announced = 0;
  UserPreferences::OnNotificationsSettingsChanged.Subscribe(listener, [&] { ++announced; });

  preferences().ChangeNotificationPreference("Morning");
  // The lower-case name matches no preference, so Morning remains.
  preferences().ChangeNotificationPreference("evening");
  preferences().ToggleNotificationsOptIn(false);
  preferences().ToggleNotificationsOptIn(false);
  Launch();

  EXPECT_EQ(announced, 3);
  EXPECT_EQ(preferences().notificationSettings.notificationPreference,
            NotificationPreference::Morning);
  EXPECT_EQ(preferences().notificationSettings.pushNotificationsConsent, false);
}

// A new schedule stands before its first entry, so asking for the current one throws. Given the
// shorter table {5}, it falls back to that table's last entry, and an empty table has none to
// give.
TEST_F(PlayerPreferences, TheOptInWaitStepsThroughItsTableAndStaysOnTheLastEntry) {
  PushNotificationSettings settings;
  EXPECT_THROW(settings.SetCurrentInterval({1, 3}), std::out_of_range);
  for (const int days : {1, 3, 3}) {
    settings.SetNextInterval({1, 3});
    EXPECT_EQ(settings.nextDistinctDaysCountToAsk, days);
  }
  settings.SetCurrentInterval({5});
  EXPECT_EQ(settings.nextDistinctDaysCountToAsk, 5);
  EXPECT_THROW(settings.SetNextInterval({}), std::out_of_range);
}

// Each round passes two calendar days but adds one day of use. The waits of 2, 3 and again 3 give
// rounds 2, 5 and 8, and the rating submitted in round 8 ends the asking.
TEST_F(PlayerPreferences, ARatingIsAskedForByDaysOfUseUntilOneIsGiven) {
  const std::vector intervals{2, 3};
  std::vector<int> askedOn;
  stats().OnAppOpened();
  for (int day = 1; day <= 12; ++day) {
    OpenAfterDays(2);
    if (!preferences().ShouldAskToRate(intervals)) continue;
    RateOurAppSettings& schedule = preferences().rateOurAppSettings;
    if (schedule.ShouldTrigger(intervals)) {
      askedOn.push_back(day);
      askedOn.size() < 3 ? schedule.SetupNextInterval(intervals) : schedule.ReviewSubmited(4);
    }
    preferences().Save();
  }
  EXPECT_EQ(askedOn, (std::vector{2, 5, 8}));
}

// The launch that finds a new version holds the question back. The next launch allows it again, on
// the same day.
TEST_F(PlayerPreferences, AnUpdateStartsTheRatingCountAgain) {
  preferences().AppVersionSemantic = "0.0.1";
  preferences().Save();

  OpenAfterDays(9);
  EXPECT_FALSE(preferences().ShouldAskToRate({7}));

  Launch();
  EXPECT_TRUE(preferences().ShouldAskToRate({7}));
  EXPECT_EQ(preferences().rateOurAppSettings.lastRequestTimestamp, Today());
}

}  // namespace
}  // namespace Jorvane
