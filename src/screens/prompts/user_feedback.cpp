/*
 * Shows a list of reasons to tick and passes the ticked ones to the adapter. Prompt makes a row
 * for each key in `reasons` and opens the sheet; submitting reads the rows back and hides it. Rows
 * and keys are matched by position alone, so the two lists must keep the same order and length.
 */
#include "screens/prompts/user_feedback.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localized_text.h"
#include "ui/kit/choices.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"

namespace Jorvane {
namespace {

constexpr int kReasonHeight = 56;

SceneObject& ReasonTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& row = ListRow(parent, "Reason");
  auto& reason = row.Add<JV_FeedbackCheckbox>();
  reason.layoutElement = Wishes(row);
  // Only stored here; OnStart applies it to the layout.
  reason.layoutHeight = kReasonHeight;
  reason.txtTitle = Text(row, "Title", "", Type::Body.Weighted(FontWeight::Medium).Shrinking());
  Grow(reason.txtTitle->Object(), Axis::Horizontal);
  reason.toggle = MakeCheckbox(row);
  return row;
}

}  // namespace

// Sets the title at once, so it does not depend on OnStart having run. The key "Ads" shows the
// text "JV_Feedback_Ads".
void JV_FeedbackCheckbox::Setup(std::string key) {
  titleKey = std::move(key);
  Object().SetName(titleKey);
  ApplyTitle();
}

// Minimum and preferred height are equal and nothing is flexible, so a row stays at its height
// even if the list has room to spare.
void JV_FeedbackCheckbox::OnStart() {
  layoutElement->SetHeight({.min = static_cast<float>(layoutHeight),
                            .preferred = static_cast<float>(layoutHeight),
                            .flexible = 0});
  ApplyTitle();
}

void JV_FeedbackCheckbox::ApplyTitle() {
  // A row that has not been set up has no key, and its title is left alone.
  if (!titleKey.empty()) txtTitle->Set("JV_Feedback_" + titleKey);
}

void JV_UserFeedback::Prompt() {
  CreateReasons();
  bottomSheet->Show();
}

void JV_UserFeedback::CreateReasons() {
  reasonGos.clear();
  for (const std::string& reason : reasons) {
    auto& row = Instantiate<JV_FeedbackCheckbox>(feedbackTemplate, *reasonsParent);
    row.Setup(reason);
    reasonGos.emplace_back(row);
  }
}

// If the third and fifth rows are ticked, the adapter gets "Rules" and "Ads", in that order. With
// nothing ticked it gets an empty list.
void JV_UserFeedback::OnSubmitClicked() {
  std::vector<std::string> ticked;
  for (std::size_t i = 0; i < reasonGos.size(); ++i) {
    if (reasonGos[i]->toggle->IsOn()) ticked.push_back(reasons[i]);
  }
  JorvaneAdapter::UserFeedbackOnBadReview(ticked);
  bottomSheet->Hide();
}

SceneObject& UserFeedbackTemplate(SceneObject& parent) {
  using namespace kit;
  auto sheet = BottomSheet(parent, "UserFeedback", JV_ModalWindowBottomSheetType::MEDIUM);
  sheet.window.SetTitle(LocalizationKeyGroup("JV_Feedback_Title"));
  auto& feedback = sheet.root.Add<JV_UserFeedback>();
  feedback.bottomSheet = sheet.window;
  // Each key is both part of a text key and the value handed to the adapter, so renaming one
  // affects both.
  feedback.reasons = {"Partner", "Opponents", "Rules", "Speed", "Ads", "Looks", "Bugs"};
  feedback.feedbackTemplate = ReasonTemplate;

  SceneObject& list = ContentList(sheet.body, "Reasons", Space::Small);
  Text(list, "Message", "JV_Feedback_Message", Type::Body, Ink::Muted);
  feedback.reasonsParent = list;
  WindowButton(sheet.window, "Submit", "JV_Feedback_Submit")
      .onClick.Subscribe(feedback, &JV_UserFeedback::OnSubmitClicked);
  return sheet.root;
}

}  // namespace Jorvane
