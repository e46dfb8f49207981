#pragma once

#include <functional>
#include <vector>

#include "platform/engine/color.h"
#include "ui/windows/modal_window_popup.h"

namespace Jorvane {

// Asks for one to five stars. Four or five lead to the app's store page, fewer to the sheet that
// asks what was wrong. Either way the callback hears (true, stars); a popup closed without a rating
// reports (false, 0). It answers once.
class JV_RateOurApp : public JV_ModalWindowPopup {
 public:
  using Callback = std::function<void(bool submitted, int stars)>;

  void Prompt(Callback onRateAppPopupClosed);
  void OnStarClicked(int starIndex);
  // Every star up to `starIndex` shines, and the others fade.
  void UpdateStars(int starIndex);
  void OnSubmitClicked();
  static void RedirectToReview();
  static void RedirectToAskTheReason();
  // Also what a tap beside the popup does.
  void OnCloseClicked() override;

  std::vector<Ref<Button>> stars;  // the first star first
  Ref<Button> btnSubmit;
  int lastStarClicked = -1;  // none chosen
  Callback OnRateAppPopupClosed;
  Color colorFaded;

 private:
  void Answer(bool submitted, int starCount);
};

SceneObject& RateOurAppTemplate(SceneObject& parent);

}  // namespace Jorvane
