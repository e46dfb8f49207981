#pragma once

#include "platform/engine/tween.h"
#include "platform/widgets/dropdown.h"

namespace Jorvane {

// A drop-down whose frame grows around its open list, and rises above the rest of the sheet.
class FramedDropdown : public Dropdown {
 public:
  static constexpr float kClosedHeight = 40;
  static constexpr float kItemHeight = 36;
  // The sorting orders of the open frame. The list lies between the caption and the outline.
  static constexpr int kFaceOrder = 20000, kCaptionOrder = 25000, kOutlineOrder = 30001;

  void Open() override;

  // Hangs from its top edge, and holds the canvases "inner" (the face) and "innerBorder".
  Ref<LayoutRect> border;

 protected:
  void OnCreate() override;
  SceneObject& CreateItem(SceneObject& parent, int index) override;
  virtual void SetRaised(bool raised) = 0;

  Tween ResizeBorder(float height);

 private:
  Tween resize_;
};

// Its own children "label" and "arrow" are canvases too, and it orders all four itself.
class JV_Dropdown final : public FramedDropdown {
 public:
  void Close() override;

 private:
  SceneObject& CreateItem(SceneObject& parent, int index) override;
  void SetRaised(bool raised) override;
};

// Its caption and arrow lie inside the face, and the two canvases keep the orders of its template.
// The frame stays above the sheet until it has closed.
class JV_DropdownOptimized final : public FramedDropdown {
 public:
  void Close() override;

 private:
  void SetRaised(bool raised) override;
};

}  // namespace Jorvane
