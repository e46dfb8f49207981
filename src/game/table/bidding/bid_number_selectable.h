#pragma once

#include <functional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace Jorvane {
class Image;
class JV_ColorTextMesh;
class Label;
class Outline;
}  // namespace Jorvane

namespace Spades {

// One key of the bid keyboard. It shares its object with a `Button`.
class BidNumberSelectable : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::Outline> outline;  // The hint's marker.
  Jorvane::Ref<Jorvane::Label> bidNumberText;
  // Of the number, and of the caption that 0 has.
  std::vector<Jorvane::Ref<Jorvane::JV_ColorTextMesh>> colorText;
  Jorvane::Ref<Jorvane::Image> background;

  // Leaves the key deselected and unmarked.
  void Initialize(Jorvane::Color selectedColor, Jorvane::Color deselectedColor, int bid,
                  std::function<void(int)> clickedCallback);
  void Selected(bool selected);
  void Highlight(bool highlight);

 protected:
  void OnCreate() override;

 private:
  Jorvane::Color selectedColor;
  Jorvane::Color deselectedColor;
  int bid = 0;
  std::function<void(int)> clickedCallback;
};

}  // namespace Spades
