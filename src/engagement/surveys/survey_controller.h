#pragma once

#include <string>
#include <vector>

#include "engagement/conditions/condition_controller.h"
#include "engagement/consent/kept_record.h"
#include "engagement/surveys/survey_records.h"

namespace Jorvane {

// One survey of the remote-config list: where and when it is offered, and how likely it is then.
struct SurveyRemoteConfig {
  JV_TriggeredCondition Condition;
  std::string SurveyId;  // one entry per id: a repeated one is dropped
  int Probability = 0;   // percent
  JV_RECORD(SurveyRemoteConfig, (Condition), (SurveyId), (Probability));
};

// The value of `RCJV_SURVEYS_CONFIG`. The delays are days, since the player last closed a survey
// without submitting it and since the player last submitted one.
struct SurveyRemoteConfigGlobal {
  std::vector<SurveyRemoteConfig> Configs;
  int SurveySubmissionDelay = 0;
  int SurveyDisplayDelay = 0;
  JV_RECORD(SurveyRemoteConfigGlobal, (Configs), (SurveySubmissionDelay), (SurveyDisplayDelay));
};

// Asks the player a survey when remote config says so, at most once per survey and never soon after
// another. Each survey's condition waits at its trigger location; when it fires while the device is
// online, the survey is used up for good: unless another survey was closed or submitted too
// recently, the roll of `Probability` decides whether it is shown or lost. A shown survey is read
// from Firestore ("survey_configs"), and the player's answers go back to "survey_reports".
//
// Main thread only. `Init` runs once per run, after the second wave of services.
class SurveyController {
 public:
  static constexpr char SURVEY_CONFIGS_COLLECTION[] = "survey_configs";
  static constexpr char SURVEY_QUESTIONS_CONFIGS_COLLECTION[] = "survey_question_configs";
  static constexpr char SURVEY_REPORTS_COLLECTION[] = "survey_reports";

  static void Init();

  // The survey window's: the player closed the survey, or submitted it.
  static void SurveySkipped();
  static void SurveySubmitted();
  // Keeps the report as the player's field of the survey's document, over an earlier one. Does
  // nothing without an id; a failure fails the task.
  static Task<> UploadReport(std::string surveyId, std::string reportJSON);

  static const SurveyRemoteConfigGlobal& Config() { return config_; }
  static const SurveyData& Data() { return data_.value; }

  // Whether the pauses after the last dismissal and the last submission are over.
  static bool CheckLastSurvey();
  // A whole percent from 1 to 100 is drawn: 0 never passes, 100 always.
  static bool CheckProbability(int probability);
  static bool IsSurveyTriggered(const std::string& surveyId);

  // The survey, or the "Default" one when it cannot be read.
  static Task<SurveyConfig> LoadConfigAsync(std::string surveyId);

 private:
  static void LoadLocalSurveyData();
  static void DropRepeatedSurveys();
  static void RegisterSurveyTrigger(SurveyRemoteConfig& remoteConfig);
  static void OnSurveyConditionTriggered(const std::string& surveyId);
  static Task<> TriggerSurvey(SurveyRemoteConfig entry);
  static Task<> ShowSurvey(std::string surveyId);
  static void UseUp(const std::string& surveyId);

  static inline SurveyRemoteConfigGlobal config_;
  static inline KeptRecord<SurveyData> data_{"SurveyData"};
};

}  // namespace Jorvane
