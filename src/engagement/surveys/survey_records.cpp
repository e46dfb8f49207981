/*
 * Turns stored survey documents into what the survey window takes, and a player's answers into a
 * report. Load follows the question paths to their own documents and fills one SurveyConfig, while
 * Make adds the device, locale and statistics as they are at the moment of the call.
 */
#include "engagement/surveys/survey_records.h"

#include "core/common/dates.h"
#include "core/common/locale.h"
#include "core/versions/versioning_controller.h"
#include "platform/engine/game_time.h"
#include "platform/sdk/device.h"
#include "platform/sdk/firestore.h"
#include "platform/sdk/registry.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// As the engine names the platform it runs on.
std::string PlatformName(sdk::DevicePlatform platform) {
  switch (platform) {
    case sdk::DevicePlatform::Android:
      return "Android";
    case sdk::DevicePlatform::IPhone:
      return "IPhonePlayer";
    case sdk::DevicePlatform::Desktop:
      return "LinuxPlayer";
  }
  // Reached only by a value outside the listed platforms.
  return "Android";
}

// Null covers both a statistic that is not there and one without a value, so the report can tell
// "unknown" from zero.
std::optional<int> StatValue(UserGameStatisticType type) {
  const UserStatistic* statistic = UserData::userStats().GetUserStatistic(type);
  return statistic ? statistic->value : std::nullopt;
}

}  // namespace

// The coroutine reads its object's members after suspending, so the object must live until the
// task ends. A temporary is fine when the task is awaited in the same expression, as
// LoadConfigAsync does.
Task<SurveyConfig> SurveyConfigFirestore::Load() const {
  SurveyConfig config{.surveyId = surveyId};
  for (const std::string& path : questions) {
    const sdk::DocumentSnapshot question = co_await sdk::DocumentReference(path).GetSnapshotAsync();
    // Ends the whole load rather than leaving a gap; LoadConfigAsync catches it and falls back to
    // the default survey.
    if (!question.Exists()) throw std::runtime_error("No survey question at " + path);
    config.questions.push_back(question.ConvertTo<QuestionConfigFirestore>().ToQuestionConfig());
  }
  co_return config;
}

SurveyReport SurveyReport::Make(int nps, std::vector<DynamicAnswerData> answers,
                                FeedbackData feedback) {
  const sdk::DeviceFacts& device = sdk::Get<sdk::Device>().Facts();
  const CultureInfo culture = Common::DeviceLocale();
  UserStatistics& statistics = UserData::userStats();
  // Designated initializers have to follow the order in which SurveyReport declares its fields.
  // Both dates are written with the same culture, so they share one format.
  return {
      .date = culture.ShortDate(Time::UtcNow()),
      .installdate = culture.ShortDate(
          Common::MilleniumTimestampToDate(statistics.firstDayAppOpenedTimestamp)),
      .version = JV_VersioningController::GetAppVersion(),
      .platform = PlatformName(device.platform),
      .deviceModel = device.model,
      .segment = EnumName(statistics.playerLifecycle()),
      .gamePlayedCount = StatValue(UserGameStatisticType::GamesPlayed),
      .winningRatio = StatValue(UserGameStatisticType::WinningRatio),
      .NPS = nps,
      .answers = std::move(answers),
      .feedback = std::move(feedback),
  };
}

}  // namespace Jorvane
