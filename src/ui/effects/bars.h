#pragma once

#include <functional>
#include <string>

#include "platform/widgets/image.h"

namespace Jorvane {

class Label;

// An endless loading bar: a window slides across a picture that stands still.
class JV_LoadingBar : public Component {
 public:
  // The window, and the picture inside it.
  Ref<LayoutRect> mask;
  Ref<LayoutRect> image;
  // One crossing takes 2 / `speed` seconds.
  float speed = 1;

 protected:
  void OnUpdate() override;

 private:
  double piv = 0;
};

// A bar whose fill follows a value of its owner's.
class JV_ProgressBar : public Component {
 public:
  // From 0 to 1. It is asked every frame, so it must not outlive what it reads.
  using ProgressProvider = std::function<float()>;
  using ProgressInfoProvider = std::function<std::string()>;

  Ref<Image> progress;
  Ref<Label> progressInfo;

  // Only the fill is shown; the text is not.
  void SetDataProvider(ProgressProvider progress, ProgressInfoProvider info);

 protected:
  void OnUpdate() override;

 private:
  ProgressProvider progressProvider;
  ProgressInfoProvider progressInfoProvider;
};

}  // namespace Jorvane
