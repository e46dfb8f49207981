#pragma once

#include <vector>

#include "engagement/surveys/survey_records.h"
#include "platform/engine/tween.h"
#include "screens/surveys/survey_sheets.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

class Button;
class LocalizedButton;
class Label;

// A survey in a bottom sheet, as a strip of pages: the score, one page for each question, and the
// feedback. The player steps on with Next, or by answering a page that steps on by itself, and back
// with Previous. Leaving always sends what was answered so far: Submit on the last page counts as a
// submission, closing the sheet anywhere as a dismissal.
class JV_Survey : public Component {
 public:
  static constexpr float AUTO_NEXT_DELAY = 0.1f;
  static constexpr float kScrollDuration = 0.5f;

  // With null, shows the survey that the component already holds.
  void Prompt(const SurveyConfig* surveyConfig);

  int ActiveSheetId() const { return activeSheetId; }
  // Clamped to the pages there are.
  void SetActiveSheetId(int sheetId);
  void NextSheet() { SetActiveSheetId(activeSheetId + 1); }
  void PreviousSheet() { SetActiveSheetId(activeSheetId - 1); }

  void OnNextButtonClicked();
  void OnPreviousButtonClicked() { PreviousSheet(); }
  void OnClosed();
  // Sends the report and records a submission, without closing.
  void Submit();
  void SendReport() const;

  const std::vector<Ref<JV_SurveySheetBase>>& Sheets() const { return sheets; }

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Ref<LayoutRect> SheetView;  // the strip of pages, inside a masked view
  Ref<Label> FormTracker;
  Template NPSSheetTemplate;
  Template DynamicSheetTemplate;
  Template RangeSheetTemplate;
  Template FeedbackSheetTemplate;
  Ref<LocalizedButton> NextButton;
  Ref<Button> PreviousButton;
  SurveyConfig config = SurveyConfig::Default();

 private:
  // Makes a page of a template, and follows its answers.
  template <typename Sheet>
  Sheet& AddSheet(const Template& sheetTemplate);
  void CreateSheets();
  void RefreshTitle();
  void RefreshButtons();
  void AutoNext();
  bool OnLastSheet() const;
  static float PageWidth();

  int activeSheetId = 0;
  std::vector<Ref<JV_SurveySheetBase>> sheets;
  Tween scroll_;
  // One answer steps on once, however many changes it makes: a new single choice reports the old
  // one going off, then itself going on.
  Tween pendingStep_;
};

SceneObject& SurveyTemplate(SceneObject& parent);

}  // namespace Jorvane
