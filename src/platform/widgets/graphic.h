#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Jorvane {

class Painter;

// A component that draws, while it is enabled, behind its object's children.
class Graphic : public Component {
 public:
  // Whether its rectangle stops a finger, however transparent it is. A control's target graphic
  // does so of its own accord.
  bool takesHits = false;
  // Grows the rectangle for hits only, to make a small control easy to touch.
  Padding hitMargin;

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // Multiplied into the colour by a control, to show its state.
  void SetStateTint(Color tint);

  virtual void Paint(Painter& painter) const = 0;

 protected:
  explicit Graphic(Color color = kWhite) : color_(color) {}

  Color ShownColor() const { return color_ * stateTint_; }

 private:
  Color color_;
  Color stateTint_ = kWhite;
};

}  // namespace Jorvane
