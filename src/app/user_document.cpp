/*
 * Gathers the player's segments, statistics, ratios and rating into one flat JSON object.
 * `BuildUserDocument` fixes the field names and calls a helper for each group, and the helpers add
 * their fields to the same object. The helpers for statistics, ads, network and game modes do
 * their reading inside `AddGuarded`, so that a failure in one of them does not stop the groups
 * after it.
 */
#include "app/user_document.h"

#include <cmath>
#include <functional>
#include <span>

#include <nlohmann/json.hpp>

#include "core/log/debug.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/screen.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using enum UserGameStatisticType;

// A suffix for a field name, and the number of days that its value looks back.
struct Period {
  const char* ending;
  int days;
};
constexpr Period kDayWeekMonth[] = {{"_1D", 1}, {"_1W", 7}, {"_1M", 30}};
constexpr auto kWeekMonth = std::span(kDayWeekMonth).last<2>();

// Runs `addFields` at once, so the callers' lambdas may capture locals by reference. Fields
// written before an exception stay in the document. The one that failed adds no key, because the
// right side of an assignment is evaluated before `data[...]` creates the entry.
void AddGuarded(const std::string& builder, const std::function<void()>& addFields) {
  try {
    addFields();
  } catch (const std::exception& exception) {
    Debug::LogError("Updating user data on firestore: " + builder);
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

// Halves round to even, and a share of nothing is 0.
int Percent(int part, int whole) {
  // 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. The factor 100.0 also keeps
  // the division out of integers.
  return whole == 0 ? 0 : static_cast<int>(std::lrint(100.0 * part / whole));
}

// One field; or, with periods, a field for each and one for the total.
void AddGameStatToDictionary(UserGameStatisticType type, Json& data,
                             std::span<const Period> periods,
                             const std::string& overrideName = "") {
  AddGuarded(fmt::format("AddGameStatToDictionary[{}]", type), [&] {
    UserStatistics& statistics = UserData::userStats();
    const std::string name = overrideName.empty() ? EnumName(type) : overrideName;
    // `Games_started` with `kDayWeekMonth` becomes `Games_started_1D`, `_1W`, `_1M` and `_Total`.
    // Without periods the loop adds nothing, and the bare name holds the overall value.
    for (const auto& [ending, days] : periods) {
      data[name + ending] = statistics.GetUserStatistic(type)->GetStatisticValueSinceXDays(days, 0);
    }
    data[periods.empty() ? name : name + "_Total"] = statistics.GetStatValue(type, 0);
  });
}

void AddAdTypeRatios(JV_Analytics_Ad_Type adType, Json& data, const std::string& name) {
  AddGuarded(fmt::format("AddAdTypeRatios[{}]", adType), [&] {
    using enum AdMetricType;
    // The arguments are part, whole and days: 30 impressions for 40 requests give a success ratio
    // of 75, and 3 clicks on those 30 impressions give a click ratio of 10.
    const auto ratio = [&](AdMetricType part, AdMetricType whole, int days) {
      const auto& ads = JV_AdController::instance();
      return Percent(ads.GetMetricValueSinceXDays(adType, part, days),
                     ads.GetMetricValueSinceXDays(adType, whole, days));
    };
    data[name + "_Success_Ratio_1D"] = ratio(impression, requested, 1);
    data[name + "_Success_Ratio_1W"] = ratio(impression, requested, 7);
    data[name + "_Click_Ratio_1W"] = ratio(clicked, impression, 7);
  });
}

void AddNetworkReachability(NetworkReachability reachability, Json& data, const std::string& name) {
  AddGuarded(fmt::format("AddNetworkReachability[{}]", reachability), [&] {
    const auto& history = UserData::preferences().networkReachabilityHistory.value();
    // Both ratios divide by this one count: with 200 samples, 10 from the last day give 5 and 30
    // from the last week give 15.
    const int samples = history.GetAllItemValues();
    data[name + "Ratio_1D"] = Percent(history.GetValueSinceXDays(reachability, 1), samples);
    data[name + "Ratio_1W"] = Percent(history.GetValueSinceXDays(reachability, 7), samples);
    data[name + "_Total"] = history.GetValue(reachability);
  });
}

void AddPreferredGameMode(Json& data, const std::string& name) {
  AddGuarded("AddPreferredGameMode", [&] {
    // The field without a suffix passes -1 where the others pass a number of days.
    data[name] = UserData::userStats().GetPreferredMode(-1);
    data[name + "_1W"] = UserData::userStats().GetPreferredMode(7);
    data[name + "_1M"] = UserData::userStats().GetPreferredMode(30);
  });
}

void AddSegments(Json& data) {
  const UserStatistics& statistics = UserData::userStats();
  data["PWK_Lifecycle_Segment"] = EnumName(statistics.playerLifecycle());
  data["PWK_Engagement_Segment"] = EnumName(statistics.playerEngagement());
  // Set to an array before the loop, so that a player without personas gets an empty list and not
  // a null.
  Json& personas = data["PWK_Full_Persona"] = Json::array();
  for (const JV_Analytics_Persona persona : statistics.personas) {
    personas.push_back(EnumName(persona));
  }
}

}  // namespace

Json BuildUserDocument() {
  const UserPreferences& preferences = UserData::preferences();
  Json data;
  AddSegments(data);
  data["Ads_Enabled"] = JV_AdController::DisplayAds();
  data["dpi"] = Screen::Dpi();

  AddGameStatToDictionary(GamesStarted, data, kDayWeekMonth, "Games_started");
  // The field names differ from the enumerators here and there, also in upper and lower case. They
  // are the keys of the document, so another spelling makes another field.
  AddGameStatToDictionary(GamesPlayed, data, kDayWeekMonth, "Games_Ended");
  AddGameStatToDictionary(GemsWon, data, kWeekMonth, "Gems_Won");
  AddGameStatToDictionary(GemsOffered, data, kWeekMonth, "Gems_Offered");
  AddGameStatToDictionary(GemsPurchased, data, kWeekMonth, "Gems_Purchased");
  AddGameStatToDictionary(Power_Used, data, kWeekMonth);
  AddGameStatToDictionary(AppOnScreen, data, kDayWeekMonth, "App_On_Screen");
  AddGameStatToDictionary(RoundsPlayed, data, kDayWeekMonth, "Rounds_ended");
  data["Current_Gems_Total"] = UserData::wallet().mainCurrency().amount();
  // An empty list of periods gives a single field, with no `_Total` after its name.
  AddGameStatToDictionary(RoundsWinningRatio, data, {}, "Current_Winning_Ratio");
  AddGameStatToDictionary(LastAILevelStarted, data, {}, "Current_Game_Difficulty");
  AddGameStatToDictionary(Invites_Sent, data, kDayWeekMonth);

  AddAdTypeRatios(JV_Analytics_Ad_Type::Interstitial, data, "Interstitials");
  AddAdTypeRatios(JV_Analytics_Ad_Type::Banner, data, "Banners");
  AddAdTypeRatios(JV_Analytics_Ad_Type::RewardedVideo, data, "Rewarded");

  AddNetworkReachability(NetworkReachability::NotReachable, data, "Network_Offline");
  AddNetworkReachability(NetworkReachability::ReachableViaLocalAreaNetwork, data, "Network_Wifi");

  AddPreferredGameMode(data, "Preferred_Mode");
  AddGameStatToDictionary(Music_Switched, data, kWeekMonth);
  AddGameStatToDictionary(Background_Switched, data, kWeekMonth);
  AddGameStatToDictionary(Custom_Pieces_Switched, data, kWeekMonth);
  data["InGameRatingStars"] = preferences.rateOurAppSettings.inGameRating;
  data["InGameFeedback"] = ToJson(preferences.rateOurAppSettings.userFeedbackOnBadReview);
  return data;
}

}  // namespace Jorvane
