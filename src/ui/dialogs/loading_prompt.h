#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"

namespace Jorvane {

// A spinner over a backdrop that keeps fingers off the screen. Raised silently it blocks nothing,
// and shows only in a debug build, as a small spinner in a corner.
class LoadingPromptController : public Component {
 public:
  void RaiseLoadingPrompt(bool silent);
  void CloseLoadingPrompt();

  Ref<Image> spinner;
  Ref<Image> spinnerSilent;
  Ref<Image> backImage;
  bool loadingPromptVisible = false;

 private:
  void OnUpdate() override;
};

// Closed at first.
LoadingPromptController& LoadingPromptTemplate(SceneObject& parent, std::string name);

}  // namespace Jorvane
