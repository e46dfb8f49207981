#pragma once

#include "core/services/component_reference.h"
#include "platform/formats/enum.h"
#include "ui/layout/fix_scale_factor.h"

// What fills the unsafe bands that `SafeArea` keeps clear of.

namespace Jorvane {

JV_ENUM(BasicAlignment, (Left, 1), (Top, 2), (Right, 4), (Bottom, 8));

// Extends `target`, a bar at the top of the safe area that may be on another canvas, up to the
// screen's edge.
class SafeAreaFill : public Component {
 public:
  // The fill's own canvas: either of the two. With `fixScaleFactor`, it follows changes of scale.
  Ref<Canvas> canvas;
  Ref<FixScaleFactor> fixScaleFactor;
  Ref<LayoutRect> target;

  void UpdateView();
  void UpdateView(float scaleFactor);

 protected:
  void OnEnable() override;
  void OnStart() override { UpdateView(); }
  void OnDisable() override;
};

// Docks a strip to one edge of the screen, thickened by that edge's inset.
class JV_SizeDeltaRespectSafeArea : public ComponentReference<LayoutRect> {
 public:
  // Without it, the strip is left alone.
  Ref<FixScaleFactor> fixScaleFactor;
  BasicAlignment alignment = BasicAlignment::Top;
  // The thickness without the inset.
  float size = 0;

  void UpdateView(float scaleFactor);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace Jorvane
