#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "platform/formats/date_time.h"
#include "platform/formats/enum.h"
#include "platform/formats/record.h"

// What a survey is made of, as Firestore serves it and as the survey window shows it, and what the
// player's answers become.
//
//   survey_configs/<id>            "surveyId", and "questions": references to question documents
//   survey_question_configs/<id>   "questionId", "type" (a `QuestionType`), "answerIds"
//   survey_reports/<survey id>     one field per player, named by the player's id: a report's JSON
//
// Texts are looked up by key from the ids: "JV_Survey_Question_<questionId>" and
// "JV_Survey_Answer_<answerId>".
namespace Jorvane {

JV_ENUM(QuestionType, (SINGLE_CHOICE, 0), (MULTI_CHOICE, 1), (GRADE_RANGE, 2));

struct QuestionConfig {
  std::string questionId;
  QuestionType type = QuestionType::SINGLE_CHOICE;
  std::vector<std::string> answerIds;
  JV_RECORD(QuestionConfig, (questionId), (type), (answerIds));
};

// What the survey window is given.
struct SurveyConfig {
  // The survey of a player whose survey could not be loaded: the score and the feedback only.
  static SurveyConfig Default() { return {.surveyId = "Default"}; }

  std::string surveyId;
  std::vector<QuestionConfig> questions;
  JV_RECORD(SurveyConfig, (surveyId), (questions));
};

// A question document, as it is stored.
struct QuestionConfigFirestore {
  static QuestionConfigFirestore From(const QuestionConfig& config) {
    return {config.questionId, static_cast<int>(config.type), config.answerIds};
  }
  QuestionConfig ToQuestionConfig() const {
    return {questionId, static_cast<QuestionType>(type), answerIds};
  }

  std::string questionId;
  int type = 0;
  std::vector<std::string> answerIds;
  JV_RECORD(QuestionConfigFirestore, (questionId), (type), (answerIds));
};

// A survey document, as it is stored: its questions are paths of question documents.
struct SurveyConfigFirestore {
  // Reads the questions one after the other, in order. A question that cannot be read fails it.
  Task<SurveyConfig> Load() const;

  std::string surveyId;
  std::vector<std::string> questions;
  JV_RECORD(SurveyConfigFirestore, (surveyId), (questions));
};

// The player's survey history, kept in the encrypted file "SurveyData".
struct SurveyData {
  // Every survey that was used up, shown or lost to the roll.
  std::vector<std::string> triggeredSurvey;
  // Local times; the least date until the first dismissal and the first submission.
  DateTime lastDisplayedSurvey{{}, DateTimeKind::Local};
  DateTime lastSubmittedSurvey{{}, DateTimeKind::Local};
  JV_RECORD(SurveyData, (triggeredSurvey), (lastDisplayedSurvey), (lastSubmittedSurvey));
};

struct DynamicAnswerData {
  std::string questionId;
  std::vector<std::string> answerId;
  JV_RECORD(DynamicAnswerData, (questionId), (answerId));
};

// Each text is null until the player types in its field.
struct FeedbackData {
  std::optional<std::string> feedback;
  std::optional<std::string> email;
  JV_RECORD(FeedbackData, (feedback), (email));
};

// One player's answers to one survey, with what is needed to read them: who, on what, when.
struct SurveyReport {
  // Fills in the player and the device.
  static SurveyReport Make(int nps, std::vector<DynamicAnswerData> answers, FeedbackData feedback);

  std::string date;         // today, in universal time, as the device writes a short date
  std::string installdate;  // the day of the first app open, written the same way
  std::string version;
  std::string platform;
  std::string deviceModel;
  std::string segment;  // the lifecycle segment's name
  std::optional<int> gamePlayedCount;
  std::optional<int> winningRatio;
  int NPS = -1;  // -1 without a score
  std::vector<DynamicAnswerData> answers;
  FeedbackData feedback;
  JV_RECORD(SurveyReport, (date), (installdate), (version), (platform), (deviceModel), (segment),
            (gamePlayedCount), (winningRatio), (NPS), (answers), (feedback));
};

}  // namespace Jorvane
