#pragma once

#include "platform/widgets/selectable.h"

namespace Jorvane {

// A horizontal slider. A press anywhere on it moves it there.
class Slider : public Selectable, public DragHandler {
 public:
  // Both optional. Their horizontal anchors follow the value across their parents.
  Ref<LayoutRect> fill;
  Ref<LayoutRect> handle;
  Event<float> onValueChanged;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max, bool wholeNumbers);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotice(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  void MoveTo(Vec2 worldPoint);
  void ShowValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace Jorvane
