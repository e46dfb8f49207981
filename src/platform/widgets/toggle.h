#pragma once

#include <vector>

#include "platform/widgets/selectable.h"

namespace Jorvane {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  // Optional: active only while the toggle is on.
  Ref<SceneObject> onMark;
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  // In a group, the toggle that was on reports going off before this one reports going on.
  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);

  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  friend class ToggleGroup;

  void Ask(bool on, bool notify);
  void Switch(bool on, bool notify);

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  // When false, the toggle that is on cannot be switched off but by switching another on.
  bool allowsAllOff = false;

  void SetAllOff(bool notify = true);

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Jorvane
