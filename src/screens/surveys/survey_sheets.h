#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/localization/localized_text.h"
#include "core/settings/ab_address.h"
#include "engagement/surveys/survey_records.h"
#include "platform/engine/event.h"
#include "platform/widgets/toggle.h"
#include "ui/palette/color_components.h"

// The pages of the survey window, one question each, and the controls that answer them:
//
// | Page                     | Asks                          | Steps on by itself | Result       |
// |--------------------------|-------------------------------|--------------------|--------------|
// | `JV_SurveySheetNPS`      | a recommendation, 0 to 10     | yes                | score, -1    |
// | `JV_SurveySheetDynamic`  | one choice, or several        | for one choice     | answer ids   |
// | `JV_SurveySheetRange`    | a grade, as a row of faces    | yes                | grade, "-1"  |
// | `JV_SurveySheetFeedback` | anything else, and an e-mail  | no                 | texts, null  |
//
// The answer ids are in the order chosen; each text of the feedback is null until it is typed.

namespace Jorvane {

class ImageAB;
class ScrollView;
class TextField;

class JV_SurveySheetBase : public Component {
 public:
  static constexpr char question_key_format[] = "JV_Survey_Question_{0}";

  // Whether answering this page shows the next one.
  virtual bool AutoNext() const { return true; }
  virtual void CreateContent() = 0;
  virtual bool IsAnswerValid() const = 0;

  // Raised whenever the answer changes.
  Event<> ResultChanged;

  Ref<SceneObject> content;  // the page's own list of answers
  Ref<LocalizedText> question;
  float width = 0;  // that of the pages' strip

 protected:
  // Sizes the page, asks its question, and makes its answers.
  void InitBase(const std::string& questionId, std::vector<std::string> questionParams = {});
  // Copies an answer template into the list.
  SceneObject& AddToContent(const Template& answerTemplate);

 private:
  // The list scrolls only when it does not fit.
  void OnUpdate() override;
};

// A choice that reports its toggle's changes with its position among the answers.
class SurveyDynamicAnswer : public Component {
 public:
  static constexpr char answer_key_format[] = "JV_Survey_Answer_{0}";

  void Init(int position, const std::string& answerId, bool multiChoice, ToggleGroup* group);

  Event<int, bool> Changed;

  Ref<LocalizedText> answerText;
  Ref<Toggle> toggle;

 private:
  int position_ = 0;
};

// One score of the scale, coloured from the palette as it is chosen. A change is shown once a
// frame.
class SurveyNPSToggle : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<JV_ColorImage> colorType;
  Ref<JV_ColorTextMesh> number;  // optional

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::optional<bool> refreshedValue;
};

// A row of grades: each toggle shows its `ABAdressOn` picture while it is chosen, else its
// `ABAdressOff`.
class SurveyRangeAnswer : public Component {
 public:
  std::vector<Ref<Toggle>> toggles;    // in their order on the screen
  std::vector<Ref<ImageAB>> pictures;  // one for each toggle
  std::vector<ABAddress> ABAdressOn;   // one for each toggle
  std::vector<ABAddress> ABAdressOff;  // one for each toggle
};

class JV_SurveySheetNPS : public JV_SurveySheetBase {
 public:
  // The question names the game's kind, from the key `gameTypeKey`.
  void Init(const std::string& gameTypeKey);
  void CreateContent() override;
  bool IsAnswerValid() const override { return result.has_value(); }
  int GetResult() const { return result.value_or(-1); }

  Template AnswerTemplate;  // holds the score toggles, and their `ToggleGroup`
  std::optional<int> result;

 private:
  void OnScoreChanged(int score, bool on);

  Ref<ToggleGroup> group_;
};

class JV_SurveySheetDynamic : public JV_SurveySheetBase {
 public:
  void Init(const QuestionConfig& questionConfig);
  bool AutoNext() const override { return config.type == QuestionType::SINGLE_CHOICE; }
  void CreateContent() override;
  bool IsAnswerValid() const override;
  // The chosen answers' ids, in the order in which they were chosen.
  std::vector<std::string> GetResult() const;

  Template AnswerTemplate;  // a `SurveyDynamicAnswer`
  QuestionConfig config;
  std::vector<int> result;

 private:
  void OnAnswerChanged(int position, bool on);

  Ref<ToggleGroup> group_;
};

class JV_SurveySheetRange : public JV_SurveySheetBase {
 public:
  void Init(const QuestionConfig& questionConfig);
  void CreateContent() override;
  bool IsAnswerValid() const override { return result.has_value(); }
  // The grade's position as decimal text, "-1" for none.
  std::string GetResult() const { return std::to_string(result.value_or(-1)); }

  Template AnswerTemplate;  // a `SurveyRangeAnswer`, and its `ToggleGroup`
  QuestionConfig config;
  std::optional<int> result;

 private:
  void OnGradeChanged(int grade, bool on);

  Ref<ToggleGroup> group_;
};

class JV_SurveySheetFeedback : public JV_SurveySheetBase {
 public:
  void Init();
  bool AutoNext() const override { return false; }
  void CreateContent() override;
  bool IsAnswerValid() const override { return true; }
  FeedbackData GetResult() const { return {feedback, email}; }

  Template AnswerTemplate;  // a `TextField` in a row
  Template EmailTemplate;   // the same, on one line
  std::optional<std::string> feedback;
  std::optional<std::string> email;
};

}  // namespace Jorvane
