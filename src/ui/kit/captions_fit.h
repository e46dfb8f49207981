#pragma once

#include <string>
#include <vector>

#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"

namespace Jorvane::kit {

// Lays out a row of tabs or buttons so that all their captions show at one size. Each child of the
// row has a label named "Caption", and `insets` of room beside it. The children share the row
// equally where every caption fits its share at its own size; otherwise each takes room in
// proportion to its caption, and only if even that is too narrow do all the captions shrink, to
// the largest size at which every one of them fits. So a long word in one language makes no tab or
// button look smaller than its neighbours.
class CaptionsFit : public Component {
 public:
  explicit CaptionsFit(float insets) : insets_(insets) {}

 private:
  struct Caption {
    Ref<LayoutElement> wishes;
    Ref<Label> label;
    // As the template made it.
    TextStyle style;
  };

  void OnUpdate() override;
  void Arrange();

  float insets_;
  std::vector<Caption> captions_;
  std::vector<std::string> texts_;
  float width_ = 0;
};

}  // namespace Jorvane::kit
