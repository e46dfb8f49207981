/*
 * Copies the app-wide scale factor to the canvas on creation, at the start, and on each density
 * event while enabled, then passes the new factor to its own listeners.
 */
#include "ui/layout/fix_scale_factor.h"

#include "core/screen/scale_factor_manager.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

Canvas& FixScaleFactor::canvasScaler() const {
  return Object().Require<Canvas>();
}

void FixScaleFactor::UpdateScaleFactor() {
  Canvas& canvas = canvasScaler();
  const float wanted = ScaleFactorManager::scaleFactor();
  // An unchanged factor ends here, so listeners are not made to lay out again for nothing.
  if (canvas.ScaleFactor() == wanted) return;
  canvas.SetScaleFactor(wanted);
  OnScaleFactorChanged.Raise(canvas.ScaleFactor());
}

void FixScaleFactor::OnCreate() {
  canvasScaler().SetReferenceSize(std::nullopt);
  UpdateScaleFactor();
}

void FixScaleFactor::OnEnable() {
  OnDpiChanged.Subscribe(*this, &FixScaleFactor::UpdateScaleFactor);
}

void FixScaleFactor::OnDisable() {
  OnDpiChanged.Unsubscribe(*this);
}

}  // namespace Jorvane
