#pragma once

#include "core/services/component_reference.h"
#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"

// The looks of a `Toggle`. Each starts out in its toggle's state, and a change that is reversed on
// its way takes only as long as the way back.

namespace Jorvane {

class JV_ToggleCheckmark : public ComponentReference<Toggle> {
 public:
  Ref<FadeGroup> checkmark;
  float animationDuration = 0.12f;

 private:
  void OnCreate() override;
  void OnStart() override { ShowAtOnce(); }

  void ShowAtOnce();
  void OnValueChanged(bool on);

  Tween anim_;
};

class JV_ToggleSwitch : public ComponentReference<Toggle> {
 public:
  Ref<Image> switchTrack;
  Ref<LayoutRect> thumbParent;  // anchored to the middle of the track
  Ref<Image> thumbImg;
  float animationDuration = 0.2f;

 private:
  void OnCreate() override;
  void OnStart() override { ShowAtOnce(); }

  void ShowAtOnce();
  void OnValueChanged(bool on);
  void CancelTweens();

  Tween trackTint_;
  Tween thumbTint_;
  Tween thumbSlide_;
};

}  // namespace Jorvane
