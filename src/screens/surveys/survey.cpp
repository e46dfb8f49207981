/*
 * Drives a survey as a horizontal strip of pages with one active index. Prompt makes all the pages
 * before it sets that index, and each change of it scrolls the strip and refreshes the counter and
 * the buttons. The pages tell the survey when an answer changes, which refreshes the buttons again
 * and may step on. The answers stay in the pages until a report is put together from them.
 */
#include "screens/surveys/survey.h"

#include <algorithm>

#include "content/localization/localized_button.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "engagement/surveys/survey_controller.h"
#include "platform/formats/composite_format.h"
#include "platform/widgets/label.h"
#include "ui/kit/basics.h"

namespace Jorvane {

void JV_Survey::Prompt(const SurveyConfig* surveyConfig) {
  if (surveyConfig) config = *surveyConfig;
  CreateSheets();
  NextButton->onClick.Subscribe(*this, &JV_Survey::OnNextButtonClicked);
  PreviousButton->onClick.Subscribe(*this, &JV_Survey::OnPreviousButtonClicked);
  bottomSheet->Closed.Subscribe(*this, &JV_Survey::OnClosed);
  SetActiveSheetId(0);
  bottomSheet->Show();
}

template <typename Sheet>
Sheet& JV_Survey::AddSheet(const Template& sheetTemplate) {
  auto& sheet = Instantiate<Sheet>(sheetTemplate, SheetView->Object());
  // Set before the caller runs Init, which fixes the page's layout width from it.
  sheet.width = PageWidth();
  sheet.ResultChanged.Subscribe(*this, &JV_Survey::RefreshButtons);
  sheet.ResultChanged.Subscribe(*this, &JV_Survey::AutoNext);
  sheets.emplace_back(sheet);
  return sheet;
}

void JV_Survey::CreateSheets() {
  AddSheet<JV_SurveySheetNPS>(NPSSheetTemplate).Init(JV_GameSettings::Get().gameTypeKey);
  for (const QuestionConfig& question : config.questions) {
    switch (question.type) {
      case QuestionType::SINGLE_CHOICE:
      case QuestionType::MULTI_CHOICE:
        AddSheet<JV_SurveySheetDynamic>(DynamicSheetTemplate).Init(question);
        break;
      case QuestionType::GRADE_RANGE:
        AddSheet<JV_SurveySheetRange>(RangeSheetTemplate).Init(question);
        break;
      default:
        // A kind of question from a newer version: the rest of the survey can still be answered.
        Debug::LogWarning(
            CompositeFormat("Survey : question {0} of survey {1} has the unknown type "
                            "{2}, and is left out",
                            question.questionId, config.surveyId, static_cast<int>(question.type)));
        break;
    }
  }
  AddSheet<JV_SurveySheetFeedback>(FeedbackSheetTemplate).Init();
}

void JV_Survey::SetActiveSheetId(int sheetId) {
  // The clamp needs at least one page, so this must come after CreateSheets. A survey without
  // questions still has the score and the feedback, which gives a range of 0 to 1.
  activeSheetId = std::clamp(sheetId, 0, static_cast<int>(sheets.size()) - 1);
  // Stops a scroll in progress, so that two tweens do not pull at the strip. At a page width of
  // 400, index 2 then moves it to -800.
  scroll_.Cancel();
  scroll_ = tween::MoveAnchored(*SheetView, Axis::Horizontal, -activeSheetId * PageWidth(),
                                kScrollDuration)
                .Eased(Ease::InQuart);
  RefreshTitle();
  RefreshButtons();
}

void JV_Survey::OnNextButtonClicked() {
  if (!OnLastSheet()) return NextSheet();
  SendReport();
  SurveyController::SurveySubmitted();
  bottomSheet->Hide();
}

void JV_Survey::OnClosed() {
  SendReport();
  SurveyController::SurveySkipped();
}

void JV_Survey::Submit() {
  SendReport();
  SurveyController::SurveySubmitted();
}

void JV_Survey::SendReport() const {
  int nps = -1;
  std::vector<DynamicAnswerData> choices;
  // Kept apart from the choices during the walk: questions in the order grade A, choice B, grade
  // C, choice D are reported as B, D, A, C.
  std::vector<DynamicAnswerData> grades;
  FeedbackData feedback;
  for (const Ref<JV_SurveySheetBase>& sheet : sheets) {
    if (auto* score = dynamic_cast<JV_SurveySheetNPS*>(sheet.Get())) {
      nps = score->GetResult();
    } else if (auto* choice = dynamic_cast<JV_SurveySheetDynamic*>(sheet.Get())) {
      choices.push_back({choice->config.questionId, choice->GetResult()});
    } else if (auto* grade = dynamic_cast<JV_SurveySheetRange*>(sheet.Get())) {
      // A grade becomes a list of one, to fit the same record as the choices.
      grades.push_back({grade->config.questionId, {grade->GetResult()}});
    } else if (auto* free = dynamic_cast<JV_SurveySheetFeedback*>(sheet.Get())) {
      feedback = free->GetResult();
    }
  }
  // Choices first, then grades, whatever the order of the questions: readers of the reports
  // expect them so.
  std::ranges::move(grades, std::back_inserter(choices));
  const SurveyReport report = SurveyReport::Make(nps, std::move(choices), std::move(feedback));
  SurveyController::UploadReport(config.surveyId, ToJsonText(report));
}

void JV_Survey::RefreshTitle() {
  FormTracker->SetText(CompositeFormat("{0}/{1}", activeSheetId + 1, sheets.size()));
}

void JV_Survey::RefreshButtons() {
  // A page that steps on by itself needs no Next button, but on the last page the button is what
  // submits.
  const bool shown = OnLastSheet() || !sheets.at(activeSheetId)->AutoNext();
  auto& buttons = bottomSheet->buttons;
  const Ref<Button> next(*NextButton);
  // Removed before it may be added again, so that the sheet lists the button at most once however
  // often this runs.
  std::erase(buttons, next);
  if (shown) buttons.push_back(next);
  NextButton->Object().SetActive(shown);
  bottomSheet->Setup();
  NextButton->txt->Set(OnLastSheet() ? "JV_Survey_Submit" : "JV_Survey_Next");
  // There is nothing before the first page.
  PreviousButton->SetInteractable(activeSheetId > 0);
}

void JV_Survey::AutoNext() {
  if (!sheets.at(activeSheetId)->AutoNext() || pendingStep_.IsRunning()) return;
  // An animation that draws nothing serves as the delay of 0.1 seconds. On the last page the step
  // that follows is clamped and stays where it is.
  pendingStep_ = tween::Animate(Object(), AUTO_NEXT_DELAY, [](float) {}).OnComplete(*this, [this] {
    NextSheet();
  });
}

// Each page is as wide as the sheet.
float JV_Survey::PageWidth() {
  return kit::SheetWidth();
}

bool JV_Survey::OnLastSheet() const {
  return activeSheetId == static_cast<int>(sheets.size()) - 1;
}

}  // namespace Jorvane
