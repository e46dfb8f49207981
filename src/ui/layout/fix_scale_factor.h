#pragma once

#include "platform/engine/event.h"
#include "platform/widgets/canvas.h"

namespace Jorvane {

// Draws the canvas on its object at the app's scale factor, so that its units are points.
class FixScaleFactor : public Component {
 public:
  // Raise it when the screen's density has changed; every running canvas then follows.
  static inline Event<> OnDpiChanged;

  Event<float> OnScaleFactorChanged;

  Canvas& canvasScaler() const;
  void UpdateScaleFactor();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { UpdateScaleFactor(); }
  void OnDisable() override;
};

}  // namespace Jorvane
