/*
 * Registers a condition for each configured survey that is not used up, and takes a fired one
 * through the connection check, the delays and the roll to the dialog. Conditions are registered
 * by their address inside config_, so its list must not be resized or replaced while they are
 * registered. The history in data_ is saved at each change, which keeps a used-up survey from
 * returning in a later run.
 */
#include "engagement/surveys/survey_controller.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <nlohmann/json.hpp>

#include "core/log/debug.h"
#include "core/net/internet_connection.h"
#include "core/remote_config/remote_config.h"
#include "engagement/firebase/firestore_controller.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr char kContext[] = "Survey";

void Say(std::string_view message) {
  Debug::Log(message, kContext);
}

// Fractions count: 36 hours give 1.5. The least date, which stands for never, lies so far back
// that it exceeds any realistic delay.
double DaysSince(DateTime then) {
  return std::chrono::duration<double, std::ratio<86400>>(Time::Now() - then).count();
}

}  // namespace

void SurveyController::Init() {
  // The history comes first because registration skips the surveys it lists. Repeats are dropped
  // before registration too, since erasing moves entries whose addresses would already have been
  // handed out.
  LoadLocalSurveyData();
  config_ = RemoteConfig::GetRCValueForObject<SurveyRemoteConfigGlobal>(
      RCJorvaneInternal::RCJV_SURVEYS_CONFIG);
  DropRepeatedSurveys();
  for (SurveyRemoteConfig& remoteConfig : config_.Configs) RegisterSurveyTrigger(remoteConfig);
}

void SurveyController::SurveySkipped() {
  Say("Survey skipped");
  // This date moves when the survey is dismissed; ShowSurvey does not touch it.
  data_.value.lastDisplayedSurvey = Time::Now();
  data_.Save();
}

void SurveyController::SurveySubmitted() {
  Say("Survey submitted");
  data_.value.lastSubmittedSurvey = Time::Now();
  data_.Save();
}

Task<> SurveyController::UploadReport(std::string surveyId, std::string reportJSON) {
  if (surveyId.empty()) co_return;
  const sdk::DocumentReference document =
      JV_FirestoreController::instance().Collection(SURVEY_REPORTS_COLLECTION).Document(surveyId);
  const std::string player = UserData::preferences().PWKID.value_or("");
  const sdk::DocumentSnapshot snapshot = co_await document.GetSnapshotAsync();
  // An update needs an existing document, so the first report creates it. The merge keeps fields
  // that other players may have written between the read and this write.
  if (snapshot.Exists()) {
    co_await document.UpdateAsync(player, reportJSON);
  } else {
    co_await document.SetAsync(Json::object({{player, reportJSON}}), sdk::WriteMode::Merge);
  }
}

bool SurveyController::CheckLastSurvey() {
  // Both pauses must be over, and the comparisons are strict: with a delay of 7, exactly 7.0 days
  // still block.
  return DaysSince(data_.value.lastDisplayedSurvey) > config_.SurveyDisplayDelay &&
         DaysSince(data_.value.lastSubmittedSurvey) > config_.SurveySubmissionDelay;
}

bool SurveyController::CheckProbability(int probability) {
  // The upper bound is exclusive, so 1 to 100 are drawn. A probability of 30 passes on 1 to 30,
  // which is 30 draws in 100.
  return probability >= Random::Range(1, 101);
}

bool SurveyController::IsSurveyTriggered(const std::string& surveyId) {
  return std::ranges::count(data_.value.triggeredSurvey, surveyId) > 0;
}

Task<SurveyConfig> SurveyController::LoadConfigAsync(std::string surveyId) {
  // Stays empty after an empty id, a missing document or an exception, and all three then end in
  // the default survey.
  std::optional<SurveyConfig> config;
  try {
    if (surveyId.empty()) {
      throw std::invalid_argument("Invalid Survey ID : Survey must have a non-null non-empty id");
    }
    const sdk::DocumentSnapshot document = co_await JV_FirestoreController::instance()
                                               .Collection(SURVEY_CONFIGS_COLLECTION)
                                               .Document(surveyId)
                                               .GetSnapshotAsync();
    if (document.Exists()) {
      // Assigned only once the whole survey has loaded, so a failure halfway leaves no partial
      // question list behind.
      config = co_await document.ConvertTo<SurveyConfigFirestore>().Load();
    } else {
      Say("Survey config dosnt exist. Loading default");
    }
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::Unhandled);
  }
  co_return config.value_or(SurveyConfig::Default());
}

void SurveyController::LoadLocalSurveyData() {
  data_.Restore(
      [](const std::exception& error) { Debug::LogException(error, LogContext(kContext)); });
}

// An id names one survey: a later entry with the same id would make the first one's trigger
// ambiguous, so it is left out and the others stand.
void SurveyController::DropRepeatedSurveys() {
  // Captured by reference, so the set is shared even if the algorithm copies the predicate. The
  // ids a, b, a leave the first two entries.
  std::set<std::string> seen;
  std::erase_if(config_.Configs, [&](const SurveyRemoteConfig& entry) {
    if (seen.insert(entry.SurveyId).second) return false;
    Debug::LogError("The survey \"" + entry.SurveyId + "\" is configured more than once", kContext);
    return true;
  });
}

void SurveyController::RegisterSurveyTrigger(SurveyRemoteConfig& remoteConfig) {
  if (IsSurveyTriggered(remoteConfig.SurveyId)) return;
  Say("Condition registered for survey " + remoteConfig.SurveyId);
  JV_ConditionController::RegisterCondition(
      &remoteConfig.Condition,
      [id = remoteConfig.SurveyId](JV_TriggeredCondition&) { OnSurveyConditionTriggered(id); });
}

void SurveyController::OnSurveyConditionTriggered(const std::string& surveyId) {
  const auto entry = std::ranges::find(config_.Configs, surveyId, &SurveyRemoteConfig::SurveyId);
  if (entry == config_.Configs.end()) return;
  Say("Condition triggered for survey " + surveyId);
  TriggerSurvey(*entry);
}

// The entry is a copy because the coroutine suspends and its caller does not wait for it. The id
// refers into that copy and so stays valid throughout.
Task<> SurveyController::TriggerSurvey(SurveyRemoteConfig entry) {
  const std::string& id = entry.SurveyId;
  // Being offline uses nothing up: the condition stays registered and the history is unchanged.
  if (!co_await InternetConnectionUtils::CheckInternetConnection(2)) co_return;

  // Checked after the wait, during which another survey may have been closed or this one
  // triggered. Nothing suspends between here and UseUp, so on the main thread two runs for one
  // survey cannot both get through.
  const bool displayAvailable = CheckLastSurvey();
  const bool alreadyTriggered = IsSurveyTriggered(id);
  const bool probability = CheckProbability(entry.Probability);
  if (!displayAvailable) {
    Say("Survey " + id + " not displayed because global survey display unavailable");
    co_return;
  }
  if (alreadyTriggered) {
    Say("Survey " + id + " not displayed because already triggered");
    co_return;
  }

  // Comes before the result of the roll is looked at, so a lost roll costs the survey its chance
  // as well. The early returns above leave it unused.
  UseUp(id);
  if (probability) {
    Say(CompositeFormat(
        "Survey {0} triggered with parameters : DisplayAvailable ({1}) / Probability ({2}) / "
        "AlreadyTriggered ({3})",
        id, true, true, false));
    ShowSurvey(id);
  } else {
    Say("Survey " + id + " not displayed because it failed the probability check");
  }
}

void SurveyController::UseUp(const std::string& surveyId) {
  data_.value.triggeredSurvey.push_back(surveyId);
  // The condition is known by its address in config_, not by that of the caller's copy, hence the
  // lookup by id.
  const auto entry = std::ranges::find(config_.Configs, surveyId, &SurveyRemoteConfig::SurveyId);
  if (entry != config_.Configs.end())
    JV_ConditionController::UnregisterCondition(&entry->Condition);
  data_.Save();
}

Task<> SurveyController::ShowSurvey(std::string surveyId) {
  Say("Survey " + surveyId + " displayed");
  // The survey is already saved as used up, so closing the app during this load means it is not
  // offered again.
  const SurveyConfig config = co_await LoadConfigAsync(surveyId);
  DialogCanvasController::RequestSurveyPrompt(config);
}

}  // namespace Jorvane
