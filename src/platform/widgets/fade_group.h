#pragma once

#include "platform/engine/component.h"

namespace Jorvane {

// One opacity, and one switch for input, over an object and everything inside it.
class FadeGroup : public Component {
 public:
  explicit FadeGroup(float alpha = 1) : alpha_(alpha) {}

  // When false, hits pass through to whatever is behind. Opacity has no say in this.
  bool blocksHits = true;
  // When false, a hit that lands inside reaches nothing: neither the controls here nor what is
  // behind them. The controls look as they did, which suits what is on its way off the screen.
  bool takesInput = true;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  // When false, the controls inside are disabled.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  float alpha_;
  bool interactable_ = true;
};

// Whether input may reach `object`: no group around it, or on it, has stopped taking any.
bool InputReaches(const SceneObject& object);

}  // namespace Jorvane
