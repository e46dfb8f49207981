/*
 * Builds the pages of a survey and keeps the answer given on each. A page's Init goes through
 * InitBase, which sets the question and then calls the page's own CreateContent. What that reads,
 * such as the question's config, must be set before, and a toggle group that it stores can be used
 * only after. Toggles and text fields report to their page, which stores the value before it
 * raises ResultChanged, so that listeners find the new answer.
 */
#include "screens/surveys/survey_sheets.h"

#include <algorithm>

#include "content/bundles/image_ab.h"
#include "content/localization/localization_controller.h"
#include "platform/formats/composite_format.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"
#include "ui/kit/basics.h"
#include "ui/kit/choices.h"
#include "ui/kit/style.h"

namespace Jorvane {

void JV_SurveySheetBase::InitBase(const std::string& questionId,
                                  std::vector<std::string> questionParams) {
  kit::Wishes(Object()).FixWidth(width);
  question->Set(CompositeFormat(question_key_format, questionId), std::move(questionParams));
  CreateContent();
}

SceneObject& JV_SurveySheetBase::AddToContent(const Template& answerTemplate) {
  return Instantiate(answerTemplate, *content);
}

// Scrolling is on only while the content is taller than its view. The margin of 0.5 absorbs small
// differences: in a view of 600, content of 600.3 does not scroll and 601 does.
void JV_SurveySheetBase::OnUpdate() {
  ScrollView* view = content->Parent()->Get<ScrollView>();
  if (!view) return;
  const bool overflows = content->Rect().Height() > content->Parent()->Rect().Height() + 0.5f;
  if (view->vertical != overflows) {
    view->vertical = overflows;
    if (!overflows) view->SetNormalizedPosition(Axis::Vertical, 1);
  }
}

void SurveyDynamicAnswer::Init(int position, const std::string& answerId, bool multiChoice,
                               ToggleGroup* group) {
  position_ = position;
  answerText->Set(CompositeFormat(answer_key_format, answerId));
  if (group) group->allowsAllOff = true;
  // The kit's marks are made as a template is, so that they start in the toggle's state. The toggle
  // covers the whole row, and is named after the answer.
  toggle = Instantiate<Toggle>(
      [&](SceneObject& row) -> SceneObject& {
        SceneObject& choice =
            kit::Row(row, answerId, 0, {.right = kit::Space::Large}, Anchor::Right);
        kit::Wishes(choice).SetIgnored(true);
        choice.Rect().Fill();
        // A radio button needs a group to join, so without one the answer gets a checkbox, even in
        // a single choice.
        multiChoice || !group ? kit::MakeCheckbox(choice) : kit::MakeRadioButton(choice, *group);
        return choice;
      },
      Object());
  toggle->onValueChanged.Subscribe(*this, [this](bool on) { Changed.Raise(position_, on); });
}

void SurveyNPSToggle::OnStart() {
  toggle->onValueChanged.Subscribe(*this, [this](bool on) { refreshedValue = on; });
  refreshedValue = toggle->IsOn();
}

// Paints only when a state is waiting. Changes between two updates overwrite each other, so only
// the last is painted, and OnStart stores the first state to go the same way.
void SurveyNPSToggle::OnUpdate() {
  if (!refreshedValue) return;
  const bool on = *std::exchange(refreshedValue, std::nullopt);
  if (on) {
    colorType->Set(JV_Color::primary, JV_ColorVariant::variant_60);
  } else {
    colorType->Set(JV_Color::pwkGrey, JV_ColorVariant::variant_20);
  }
  if (number) number->Set(on ? JV_Color::pwkWhite : JV_Color::textBlack);
}

void JV_SurveySheetNPS::Init(const std::string& gameTypeKey) {
  InitBase("NPS", {JV_LocalizationController::GetString(gameTypeKey)});
  // The group must allow an empty state before it is cleared. Clearing without notice keeps the
  // opening of the page from counting as an answer.
  group_->allowsAllOff = true;
  group_->SetAllOff(/*notify=*/false);
}

void JV_SurveySheetNPS::CreateContent() {
  SceneObject& scale = AddToContent(AnswerTemplate);
  for (Toggle* toggle : scale.GetAllInChildren<Toggle>()) {
    // The place among the siblings is the score, so the first is 0, and an object put before the
    // toggles would shift them all.
    const int score = toggle->Object().SiblingIndex();
    toggle->onValueChanged.Subscribe(*this, [this, score](bool on) { OnScoreChanged(score, on); });
  }
  group_ = scale.Require<ToggleGroup>();
}

// Going off is not an answer. Once there is a score, the group no longer allows all off, so the
// player can change the score but not withdraw it.
void JV_SurveySheetNPS::OnScoreChanged(int score, bool on) {
  if (on) {
    result = score;
    ResultChanged.Raise();
  }
  group_->allowsAllOff = !result.has_value();
}

void JV_SurveySheetDynamic::Init(const QuestionConfig& questionConfig) {
  config = questionConfig;
  InitBase(config.questionId);
}

void JV_SurveySheetDynamic::CreateContent() {
  const bool multiChoice = config.type == QuestionType::MULTI_CHOICE;
  if (!multiChoice) {
    group_ = Object().Add<ToggleGroup>();
    group_->allowsAllOff = true;
    group_->SetAllOff(/*notify=*/false);
  }
  for (const std::string& answerId : config.answerIds) {
    // The first match counts: among a, b and c, the answer b gets 1, and an id listed twice gets
    // the same position both times.
    const int position =
        static_cast<int>(std::ranges::find(config.answerIds, answerId) - config.answerIds.begin());
    auto& answer = AddToContent(AnswerTemplate).Require<SurveyDynamicAnswer>();
    answer.Init(position, answerId, multiChoice, group_.Get());
    answer.Changed.Subscribe(*this, &JV_SurveySheetDynamic::OnAnswerChanged);
  }
}

bool JV_SurveySheetDynamic::IsAnswerValid() const {
  return config.type == QuestionType::MULTI_CHOICE || result.size() == 1;
}

// The ids come in the order of choosing: position 2 and then 0 gives the third id before the
// first.
std::vector<std::string> JV_SurveySheetDynamic::GetResult() const {
  std::vector<std::string> ids;
  ids.reserve(result.size());
  for (const int position : result) ids.push_back(config.answerIds.at(position));
  return ids;
}

// Moving a single choice from 0 to 2 takes two calls: 0 goes off and leaves the list empty, then 2
// comes on. Listeners are told both times, so they can meet the empty state in between.
void JV_SurveySheetDynamic::OnAnswerChanged(int position, bool on) {
  if (group_) group_->allowsAllOff = false;
  if (!on) {
    std::erase(result, position);
  } else if (std::ranges::count(result, position) == 0) {
    result.push_back(position);
  }
  ResultChanged.Raise();
}

void JV_SurveySheetRange::Init(const QuestionConfig& questionConfig) {
  config = questionConfig;
  InitBase(config.questionId);
  group_->allowsAllOff = true;
  group_->SetAllOff(/*notify=*/false);
}

void JV_SurveySheetRange::CreateContent() {
  SceneObject& grades = AddToContent(AnswerTemplate);
  auto& range = grades.Require<SurveyRangeAnswer>();
  // The toggles set the number of grades. The pictures and both address lists need an entry for
  // each, as `at` throws when one is too short.
  for (int grade = 0; grade < static_cast<int>(range.toggles.size()); ++grade) {
    Toggle& toggle = *range.toggles[grade];
    range.pictures.at(grade)->Set(range.ABAdressOff.at(grade));
    toggle.onValueChanged.Subscribe(*this, [this, &range, grade](bool on) {
      range.pictures.at(grade)->Set(on ? range.ABAdressOn.at(grade) : range.ABAdressOff.at(grade));
      OnGradeChanged(grade, on);
    });
  }
  group_ = grades.Require<ToggleGroup>();
}

// The grade counts from 0 and, like the score, can be changed but not withdrawn.
void JV_SurveySheetRange::OnGradeChanged(int grade, bool on) {
  if (on) {
    result = grade;
    ResultChanged.Raise();
  }
  group_->allowsAllOff = !result.has_value();
}

void JV_SurveySheetFeedback::Init() {
  InitBase("Feedback");
}

void JV_SurveySheetFeedback::CreateContent() {
  AddToContent(AnswerTemplate)
      .GetInChildren<TextField>()
      ->onValueChanged.Subscribe(*this, [this](const std::string& text) {
        feedback = text;
        ResultChanged.Raise();
      });

  // The address is asked as the question is, in the same type.
  kit::Text(*content, "EmailLabel", CompositeFormat(question_key_format, "Email"),
            kit::Type::Heading.Aligned(Anchor::Left));

  // The address is stored apart from the feedback text, and an edit of either raises
  // ResultChanged.
  AddToContent(EmailTemplate)
      .GetInChildren<TextField>()
      ->onValueChanged.Subscribe(*this, [this](const std::string& text) {
        email = text;
        ResultChanged.Raise();
      });
}

}  // namespace Jorvane
