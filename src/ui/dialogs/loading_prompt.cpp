/*
 * Shows or hides a waiting overlay in a loud or a silent form. The template builds both spinners
 * and the backdrop, and `RaiseLoadingPrompt` picks between them on each call.
 */
#include "ui/dialogs/loading_prompt.h"

#include "core/log/debug.h"
#include "ui/kit/kit.h"
#include "ui/kit/spinner.h"

namespace Jorvane {

void LoadingPromptController::RaiseLoadingPrompt(bool silent) {
  loadingPromptVisible = true;
  spinner->Object().SetActive(!silent);
  // In a build without debug, a silent prompt shows no spinner at all.
  spinnerSilent->Object().SetActive(silent && Debug::isDebugBuild);
  backImage->SetEnabled(!silent);
  Object().SetActive(true);
}

void LoadingPromptController::CloseLoadingPrompt() {
  loadingPromptVisible = false;
  Object().SetActive(false);
}

void LoadingPromptController::OnUpdate() {
  // Counted in frames, not seconds: a full turn takes 180 frames, which is 3 seconds at 60 frames
  // a second.
  constexpr float kDegreesAFrame = 2;
  for (const Ref<Image>& ring : {spinner, spinnerSilent}) {
    // A silent prompt must not cost a redraw.
    if (ring->IsRunning()) ring->Rect().SetRotation(ring->Rect().Rotation() - kDegreesAFrame);
  }
}

LoadingPromptController& LoadingPromptTemplate(SceneObject& parent, std::string name) {
  using namespace kit;
  SceneObject& root = Group(parent, std::move(name));
  auto& prompt = root.Add<LoadingPromptController>();
  prompt.backImage = Background(root, Ink::Backdrop);
  prompt.backImage->takesHits = true;
  prompt.spinner = SpinnerRing(root, "Spinner", Ink::OnDark, 56);

  SceneObject& corner = Group(root, "Corner");
  corner.Rect().Place(Anchor::BottomRight, {0, UnsafeBottom()}, {kTouchTarget, kTouchTarget});
  prompt.spinnerSilent = SpinnerRing(corner, "SilentSpinner", Ink::Gold, 20);
  // Starts hidden, until `RaiseLoadingPrompt` activates it.
  root.SetActive(false);
  return prompt;
}

}  // namespace Jorvane
